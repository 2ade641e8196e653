#include "app/CommandLine.h"
#include "app/Program.h"
#include "app/ProgramSetup.h"
#include "platform/QtPlatform.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // --help, --version and mistakes are answered before anything else exists.
    const velmora::CommandLine commandLine(velmora::CommandLine::Decode(argc, argv));
    if (const std::optional<int> status = commandLine.answer(argc, argv))
        return *status;

    QApplication application(argc, argv);
    const velmora::ProgramSetup setup;

    velmora::QtPlatform platform;
    velmora::Program program(platform);
    program.StartProgram(commandLine.readingFile());
    // A second copy has ended before any window was shown.
    return program.hasEnded() ? 0 : QApplication::exec();
}
