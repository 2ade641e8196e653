#include "app/Fine.h"

#include "platform/Platform.h"
#include "reckoning/Reckoning.h"
#include "report/ReportWindow.h"
#include "ui/DetailsWindow.h"
#include "widgets/Twips.h"

#include <QWidget>
