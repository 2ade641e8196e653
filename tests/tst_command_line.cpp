/*
 * Runs the program's executable and a start-up probe as real child processes and checks what they
 * print and what exit code they give. Each test builds its own Home, and its environment() points
 * XDG_CONFIG_HOME and XDG_RUNTIME_DIR at fresh folders, so settings and the lock of one run never
 * meet another's. answersWithoutADisplay also strips the display variables, then checks the exit
 * code, the start of standard output, all of standard error, and that both folders stay empty. The
 * other two tests write a reading file into the files folder, start the probe on it and compare
 * the probe's printed lines with the expected windows and messages.
 */
#include "platform/Branding.h"
#include "reckoning/Reckoning.h"
#include "report/ReadingFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace velmora;

namespace {

// Folders of its own for one run of the program: settings, runtime (the lock) and files.
struct Home {
    // QTemporaryDir removes itself and everything under it when the Home is destroyed, so no run
    // leaves files behind.
    QTemporaryDir folder;
    // These paths are filled in declaration order, after folder, which must stay declared first so
    // it exists before filePath is called.
    QString config = folder.filePath(QStringLiteral("config"));
    QString runtime = folder.filePath(QStringLiteral("runtime"));
    QString files = folder.filePath(QStringLiteral("files"));

    // Stops at the first step that fails, since && short-circuits. The runtime folder is narrowed
    // to owner-only access, as the XDG base directory rules ask of a runtime folder, so code that
    // checks those rules accepts it.
    bool make() const {
        return folder.isValid() && QDir().mkpath(config) && QDir().mkpath(runtime) && QDir().mkpath(files) &&
               QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Starts from the test's own environment so PATH and the rest carry over. insert replaces any
    // XDG value the test runner already had.
    QProcessEnvironment environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        return environment;
    }
};

// Drops empty pieces, so a trailing newline or a blank line adds nothing: "main window\nended\n"
// gives {"main window", "ended"}, and "" gives an empty list.
QStringList Lines(const QByteArray& output) {
    QStringList lines;
    for (const QByteArray& line : output.split('\n')) {
        if (!line.isEmpty())
            lines << QString::fromUtf8(line);
    }
    return lines;
}

// The bytes of a saved reading for a fixed birth, formatted as a reading file.
QByteArray MarySmithFile() {
    const KuaReading reading = MakeReading({"Mary Smith", false, "15", "January", "1970"});
    return FormatReadingFile(EntriesFromReading(reading));
}

// The program as its executable is started: the probe, with the command line after "hold" or not.
std::unique_ptr<QProcess> StartProbe(const Home& home, const QStringList& arguments) {
    // The caller owns the process; start() returns at once, so each caller waits on it itself. The
    // working directory is the files folder, which is where relative names on the command line
    // resolve.
    auto probe = std::make_unique<QProcess>();
    probe->setProcessEnvironment(home.environment());
    probe->setWorkingDirectory(home.files);
    probe->start(QStringLiteral(START_PROBE), arguments);
    return probe;
}

} // namespace

// The command line through real processes. The program's own executable answers --help, --version
// and mistakes without a display, and without touching its lock or its settings; the start-up
// probe (the program as main() starts it, with a report of what is shown) opens a reading file
// named on the command line exactly as the Open button does.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void answersWithoutADisplay_data();
    void answersWithoutADisplay();
    void fileOpensAsOpenDoes_data();
    void fileOpensAsOpenDoes();
    void secondCopyWithAFileIsRefused();
};

// Each row gives the arguments and the expected exit code, the prefix of standard output and the
// exact standard error.
void TestCommandLine::answersWithoutADisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output"); // what standard output starts with
    QTest::addColumn<QString>("error");  // all of standard error

    // Only the head of the help text, up to the first option, is pinned, because output is
    // compared with startsWith.
    const QString usage = QLatin1String("Usage: ") + QStringLiteral(VELMORA_EXECUTABLE) +
                          QLatin1String(" [options] [file]\n") + QLatin1String(branding::Description) +
                          QLatin1String("\n\nOptions:\n  -h, --help ");
    const QString version =
        QLatin1String(branding::Name) + QLatin1Char(' ') + QLatin1String(branding::Version) + QLatin1Char('\n');
    // For example, mistake("Unknown option 'bogus'.") gives "velmora: Unknown option 'bogus'. See
    // velmora --help.\n".
    const auto mistake = [](const char* what) -> QString {
        return QLatin1String("velmora: ") + QLatin1String(what) + QLatin1String(" See velmora --help.\n");
    };
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0 << usage << QString();
    // Help wins even when a file name comes before it.
    QTest::newRow("-h with a file") << QStringList{QStringLiteral("x.kua"), QStringLiteral("-h")} << 0 << usage
                                    << QString();
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0 << version << QString();
    QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << 0 << version << QString();
    // Mistakes exit with 2 and print nothing on standard output, even when a valid file name
    // follows.
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--bogus"), QStringLiteral("x.kua")} << 2 << QString()
                                    << mistake("Unknown option 'bogus'.");
    // Unknown options outweigh --help here. They are listed without their dashes or values: "-xy"
    // becomes "xy" and "--z=1" becomes "z".
    QTest::newRow("unknown options with help")
        << QStringList{QStringLiteral("-xy"), QStringLiteral("--z=1"), QStringLiteral("--help")} << 2 << QString()
        << mistake("Unknown options: xy, z.");
    QTest::newRow("two files") << QStringList{QStringLiteral("a.kua"), QStringLiteral("b.kua")} << 2 << QString()
                               << mistake("Only one reading file can be opened, not 2.");
    // -style takes a value, so on its own it is a mistake rather than an unknown option.
    QTest::newRow("Qt's option without its value")
        << QStringList{QStringLiteral("-style")} << 2 << QString() << mistake("Missing value after '-style'.");
}

void TestCommandLine::answersWithoutADisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, error);

    Home home;
    QVERIFY(home.make());
    QProcessEnvironment environment = home.environment();
    // No display of any kind: a Qt program that reached its window would abort.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VELMORA_EXECUTABLE), arguments);
    // Waits up to a minute; a timeout fails the test instead of hanging it.
    QVERIFY(program.waitForFinished(60000));

    // An abort from trying to open a window would give CrashExit and fail here, before the exit
    // code is checked.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    const QString printed = QString::fromLocal8Bit(program.readAllStandardOutput());
    // An empty expected output means nothing at all may be printed; otherwise only the prefix must
    // match.
    QVERIFY2(output.isEmpty() ? printed.isEmpty() : printed.startsWith(output), qPrintable(printed));
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), error);
    // Neither the lock nor the settings were touched.
    QVERIFY(QDir(home.runtime).isEmpty());
    QVERIFY(QDir(home.config).isEmpty());
}

void TestCommandLine::fileOpensAsOpenDoes_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("saved"); // the file made before the start; empty: none
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("shown");

    // Every row's expected lines are what the probe reports: the main window, then either the
    // details window or a message.
    const QByteArray mary = MarySmithFile();
    const QStringList details{QStringLiteral("main window"), QStringLiteral("details window")};
    const QStringList refused{QStringLiteral("main window"), QStringLiteral("message: Please Check The File.")};
    const QStringList noName{QStringLiteral("main window"), QStringLiteral("message: Please Enter Your Name")};

    QTest::newRow("saved reading") << QStringLiteral("mary.kua") << QStringLiteral("mary.kua") << mary << details;
    // "marykua" is accepted while "mary.KUA" is refused, so the name test is case-sensitive and
    // needs no dot.
    QTest::newRow("name ending in kua without a dot")
        << QStringLiteral("marykua") << QStringLiteral("marykua") << mary << details;
    QTest::newRow("name ending in KUA") << QStringLiteral("mary.KUA") << QStringLiteral("mary.KUA") << mary << refused;
    QTest::newRow("other extension") << QStringLiteral("mary.txt") << QStringLiteral("mary.txt") << mary << refused;
    // An empty name is refused like a wrong extension, whereas a missing .kua file is handled as
    // an empty one (noName).
    QTest::newRow("empty name") << QString() << QString() << QByteArray() << refused;
    QTest::newRow("emptied file") << QStringLiteral("empty.kua") << QStringLiteral("empty.kua") << QByteArray()
                                  << noName;
    QTest::newRow("no such file") << QStringLiteral("absent.kua") << QString() << QByteArray() << noName;
    QTest::newRow("name that looks like an option, after --")
        << QStringLiteral("-mary.kua") << QStringLiteral("-mary.kua") << mary << details;
}

// Relative names count from the folder the program was started in.
void TestCommandLine::fileOpensAsOpenDoes() {
    QFETCH(QString, argument);
    QFETCH(QString, saved);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, shown);

    Home home;
    QVERIFY(home.make());
    // With no saved name, nothing is written, so the "no such file" and "empty name" rows start
    // with an empty files folder.
    if (!saved.isEmpty()) {
        QFile file(QDir(home.files).filePath(saved));
        // Also checks that the whole content was written, not just that the file opened.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    }
    QStringList arguments{argument};
    // "--" ends option parsing, so "-mary.kua" reaches the program as a file name.
    if (argument.startsWith(QLatin1Char('-')))
        arguments.prepend(QStringLiteral("--"));
    const std::unique_ptr<QProcess> probe = StartProbe(home, arguments);
    QVERIFY(probe->waitForFinished(60000));
    // The probe exits with 0 even when the file is refused; the refusal shows only in its printed
    // lines.
    QCOMPARE(probe->exitCode(), 0);
    QCOMPARE(Lines(probe->readAllStandardOutput()), shown);
}

void TestCommandLine::secondCopyWithAFileIsRefused() {
    Home home;
    QVERIFY(home.make());
    QFile file(QDir(home.files).filePath(QStringLiteral("mary.kua")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(MarySmithFile()) > 0);
    // Closing flushes the bytes before another process reads the file.
    file.close();

    // With "hold" the first probe stays running after showing its main window.
    const std::unique_ptr<QProcess> first = StartProbe(home, {QStringLiteral("hold")});
    // The second copy starts only after the first has printed its main window line.
    QVERIFY(first->waitForReadyRead(60000));
    QCOMPARE(first->readLine(), QByteArray("main window\n"));

    // The absolute path is used, since QTemporaryDir paths are absolute.
    const std::unique_ptr<QProcess> second = StartProbe(home, {file.fileName()});
    QVERIFY(second->waitForFinished(60000));
    QCOMPARE(Lines(second->readAllStandardOutput()),
             QStringList({QStringLiteral("message: Application is already running"), QStringLiteral("ended")}));
    // The first copy runs on as it was: nothing opened there either.
    QCOMPARE(first->state(), QProcess::Running);
    // Half a second without output shows the first copy printed nothing more, such as a details
    // window.
    QVERIFY(!first->waitForReadyRead(500));
    first->kill();
    // Reaps the killed process before the QProcess is destroyed.
    first->waitForFinished();
}

// QTEST_GUILESS_MAIN makes only a QCoreApplication, so the test itself needs no display.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
