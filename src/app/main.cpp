#include "app/Program.h"
#include "platform/QtPlatform.h"
#include "platform/WebLinks.h"
#include "platform/WindowIcon.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // The settings store is named after these, so they come before anything reads it.
    QApplication::setOrganizationName(QStringLiteral("Velmora"));
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QApplication::setApplicationVersion(velmora::ApplicationVersion());
    QApplication::setWindowIcon(velmora::ProgramWindowIcon());
    // The installed desktop entry's id: Wayland compositors find the window's icon through it.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.velmora.Velmora"));

    velmora::QtPlatform platform;
    velmora::Program program(platform);
    program.StartProgram();
    // A second copy has ended before any window was shown.
    return program.hasEnded() ? 0 : QApplication::exec();
}
