#include "app/Navigator.h"
#include "platform/QtPlatform.h"
#include "platform/WebLinks.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Velmora"));
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QApplication::setApplicationVersion(velmora::ApplicationVersion());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/velmora.svg")));

    velmora::QtPlatform platform;
    velmora::Navigator navigator(platform);
    QObject::connect(&navigator, &velmora::Navigator::userClosedWindow, &application, &QApplication::quit);
    navigator.showMainWindow();
    return QApplication::exec();
}
