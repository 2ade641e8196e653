#include "app/ApplicationIdentity.h"
#include "app/CommandLine.h"
#include "app/Program.h"
#include "app/Translations.h"
#include "platform/QtPlatform.h"
#include "widgets/ProgramLook.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // --help, --version and mistakes are answered before anything else exists.
    const velmora::CommandLine commandLine(velmora::CommandLine::Decode(argc, argv));
    if (const std::optional<int> status = commandLine.answer(argc, argv))
        return *status;

    QApplication application(argc, argv);
    // The user's language; with an English locale nothing is loaded.
    const velmora::Translations translations;
    velmora::SetApplicationIdentity();
    velmora::UseProgramLook();

    velmora::QtPlatform platform;
    velmora::Program program(platform);
    program.StartProgram(commandLine.readingFile());
    // A second copy has ended before any window was shown.
    return program.hasEnded() ? 0 : QApplication::exec();
}
