#include "ui/Window.h"

#include "app/MainWindow.h"
#include "report/ReportWindow.h"
