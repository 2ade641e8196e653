#pragma once

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

namespace velmora {

// The program's command line: at most one reading file to open, --help and --version. It is read
// before the application object exists, so that the answers need no display and touch no window,
// lock or setting. Qt's own options (-style, -platform, -session, ...) pass through to Qt.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(velmora::CommandLine)

public:
    // The arguments as the process got them, the program's name first.
    explicit CommandLine(const QStringList& arguments);

    // main()'s arguments, decoded as the system's file names are.
    static QStringList Decode(int argc, char* argv[]);

    // The file to open once the program has started; nothing when none was named.
    const std::optional<QString>& readingFile() const { return m_readingFile; }

    // Prints the help or the version (to standard output) or the mistake (one line, to standard
    // error), in the user's language, and gives the exit status: 0 for an answer, 2 for a mistake.
    // Nothing when the program is to start. argc and argv are main()'s.
    std::optional<int> answer(int& argc, char* argv[]) const;

private:
    enum class Request { Start, Help, Version, Mistake };

    QStringList m_arguments;
    QCommandLineParser m_parser;
    Request m_request = Request::Start;
    std::optional<QString> m_readingFile;
    QString m_programName;
    QString m_mistake;
};

} // namespace velmora
