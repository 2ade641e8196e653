#include "app/CommandLine.h"

#include "app/Translations.h"
#include "platform/Branding.h"
#include "widgets/Wording.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace velmora {

namespace {

// The options that QGuiApplication and QApplication take for themselves, with a value or
// without. A session manager restarts a program with -session; users may pick a style.
// clang-format off
constexpr const char* QtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session", "display", "geometry", "style", "stylesheet",
};
constexpr const char* QtFlags[] = {"reverse", "widgetcount"};
// clang-format on

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace

CommandLine::CommandLine(const QStringList& arguments)
    : m_arguments(arguments)
    , m_programName(arguments.isEmpty() ? QString() : QFileInfo(arguments.constFirst()).fileName()) {
    m_parser.setApplicationDescription(ProgramDescription());
    // Qt's own options are words behind a single dash: -style, not -s -t -y -l -e.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, tr("Shows these options."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, tr("Shows the version."));
    m_parser.addOption(help);
    m_parser.addOption(version);
    for (const char* name : QtOptionsWithValue) {
        QCommandLineOption option(QLatin1String(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        m_parser.addOption(option);
    }
    for (const char* name : QtFlags) {
        QCommandLineOption option{QLatin1String(name)};
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        m_parser.addOption(option);
    }
    //: The name of the argument in the list of arguments of --help
    m_parser.addPositionalArgument(tr("file"),
                                   tr("A reading file (.kua) to open, as Open Previously Saved Reading does."),
                                   //: The argument in the usage line of --help: optional, hence the brackets
                                   tr("[file]"));

    if (!m_parser.parse(arguments)) {
        m_request = Request::Mistake;
        m_mistake = m_parser.errorText();
        return;
    }
    if (m_parser.isSet(help)) {
        m_request = Request::Help;
        return;
    }
    if (m_parser.isSet(version)) {
        m_request = Request::Version;
        return;
    }
    const QStringList files = m_parser.positionalArguments();
    if (files.size() > 1) {
        m_request = Request::Mistake;
        m_mistake = tr("Only one reading file can be opened, not %1.").arg(files.size());
        return;
    }
    if (!files.isEmpty())
        m_readingFile = files.constFirst();
}

QStringList CommandLine::Decode(int argc, char* argv[]) {
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments.append(QFile::decodeName(argv[index]));
    return arguments;
}

std::optional<int> CommandLine::answer(int& argc, char* argv[]) const {
    switch (m_request) {
    case Request::Start:
        return std::nullopt;
    case Request::Help: {
        // The usage line names the program as it was called, which the parser takes from here.
        // The texts are read again once the user's language is in, Qt's own headings with them.
        const QCoreApplication core(argc, argv);
        const Translations translations;
        Print(stdout, CommandLine(m_arguments).m_parser.helpText());
        return 0;
    }
    case Request::Version:
        Print(stdout,
              QLatin1String(branding::Name) + QLatin1Char(' ') + QLatin1String(branding::Version) + QLatin1Char('\n'));
        return 0;
    case Request::Mistake: {
        const QCoreApplication core(argc, argv);
        const Translations translations;
        //: %1 is the program's name as it was called, %2 what is wrong with the command line
        Print(stderr,
              tr("%1: %2 See %1 --help.").arg(m_programName, CommandLine(m_arguments).m_mistake) + QLatin1Char('\n'));
        return 2;
    }
    }
    return 2;
}

} // namespace velmora
