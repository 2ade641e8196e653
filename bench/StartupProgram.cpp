// The program's real start-up, exactly as the executable runs it, ended through ExitProgram as
// soon as the main window has painted for the first time.
#include "FirstPaintProbe.h"
#include "ProcessClock.h"

#include "app/Program.h"
#include "app/ProgramSetup.h"
#include "platform/QtPlatform.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const velmora::ProgramSetup setup;

    velmora::QtPlatform platform;
    velmora::Program program(platform);
    program.StartProgram();
    if (program.hasEnded())
        return 1; // another copy runs, or start-up was refused: no figure
    // The main window paints once the event loop runs.
    velmora::bench::FirstPaintProbe probe;
    probe.expect(QStringLiteral("frmMain"), [&program] {
        velmora::bench::ReportFirstPaint();
        program.ExitProgram();
    });
    return QApplication::exec();
}
