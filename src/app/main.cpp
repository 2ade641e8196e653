#include "app/ApplicationIdentity.h"
#include "app/Program.h"
#include "platform/QtPlatform.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    velmora::SetApplicationIdentity();

    velmora::QtPlatform platform;
    velmora::Program program(platform);
    program.StartProgram();
    // A second copy has ended before any window was shown.
    return program.hasEnded() ? 0 : QApplication::exec();
}
