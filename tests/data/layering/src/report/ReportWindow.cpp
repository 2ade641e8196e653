#include "report/ReportWindow.h"

#include "platform/Platform.h"
#include "ui/AboutWindow.h"
