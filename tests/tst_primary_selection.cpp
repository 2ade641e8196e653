#include "platform/QtPlatform.h"
#include "reckoning/Reckoning.h"
#include "report/ReportWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QProcess>
#include <QTest>
#include <QTextBrowser>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#ifdef __linux__
#include <sys/prctl.h>
#endif
#include <sys/wait.h>
#include <unistd.h>

using namespace velmora;

namespace {

// A virtual X screen of the test's own: the offscreen platform has no primary selection, X11
// has. Xvfb picks a free display number and writes it to the pipe once it accepts clients.
class VirtualScreen {
public:
    VirtualScreen() = default;
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;

    ~VirtualScreen() {
        if (m_server > 0) {
            ::kill(m_server, SIGTERM);
            ::waitpid(m_server, nullptr, 0);
        }
    }

    // The display's name, empty when Xvfb could not be started.
    std::string start() {
        int pipe[2];
        if (::pipe(pipe) != 0)
            return {};
        m_server = ::fork();
        if (m_server == 0) {
            ::close(pipe[0]);
#ifdef __linux__
            // The screen ends with the test, also when the test crashes.
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
#endif
            const std::string fd = std::to_string(pipe[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x600x24", "-nolisten", "tcp",
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(pipe[1]);
        std::string number;
        char digit = 0;
        while (m_server > 0 && ::read(pipe[0], &digit, 1) == 1 && digit != '\n')
            number += digit;
        ::close(pipe[0]);
        return number.empty() ? std::string() : ':' + number;
    }

private:
    pid_t m_server = -1;
};

// The roles this executable plays for the test as another program on the same screen.
constexpr char ReadArgument[] = "--read-clipboard";
constexpr char HoldArgument[] = "--hold-selection";

QProcess* StartOtherProgram(const QStringList& arguments, QObject* parent) {
    auto* program = new QProcess(parent);
    program->start(QCoreApplication::applicationFilePath(), arguments);
    return program;
}

// What another program pastes: the clipboard and the primary selection. This process serves its
// own selection meanwhile, so the event loop runs while the other one reads.
QStringList OtherProgramPastes() {
    QProcess* reader = StartOtherProgram({QLatin1String(ReadArgument)}, nullptr);
    const std::unique_ptr<QProcess> owner(reader);
    if (!QTest::qWaitFor([reader] { return reader->state() == QProcess::NotRunning; }, 30000))
        return {QStringLiteral("the reader did not finish")};
    // A line each, behind a colon and percent-encoded: the texts may be empty or hold line breaks.
    QStringList pasted;
    for (const QByteArray& line : reader->readAllStandardOutput().split('\n')) {
        if (line.startsWith(':'))
            pasted.append(QString::fromUtf8(QByteArray::fromPercentEncoding(line.mid(1))));
    }
    return pasted;
}

} // namespace

// On X11 the clipboard rule empties the primary selection (what a middle click pastes) too, as
// another program on the same screen sees it.
class TestPrimarySelection : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void clearingEmptiesBoth_data();
    void clearingEmptiesBoth();
    void reportTextSelectedIsGoneOnTheNextMove();

private:
    std::unique_ptr<QProcess> m_holder; // another program that holds the selection
};

void TestPrimarySelection::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY(QGuiApplication::clipboard()->supportsSelection());
}

void TestPrimarySelection::cleanup() {
    if (m_holder) {
        m_holder->kill();
        m_holder->waitForFinished();
        m_holder.reset();
    }
}

void TestPrimarySelection::clearingEmptiesBoth_data() {
    QTest::addColumn<bool>("heldByAnotherProgram");
    QTest::newRow("selection held by this program") << false;
    QTest::newRow("selection held by another program") << true;
}

void TestPrimarySelection::clearingEmptiesBoth() {
    QFETCH(bool, heldByAnotherProgram);

    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("copied"), QClipboard::Clipboard);
    if (heldByAnotherProgram) {
        m_holder.reset(StartOtherProgram({QLatin1String(HoldArgument), QStringLiteral("selected")}, nullptr));
        QVERIFY(m_holder->waitForReadyRead(30000));
    } else {
        clipboard->setText(QStringLiteral("selected"), QClipboard::Selection);
    }
    QCOMPARE(OtherProgramPastes(), QStringList({QStringLiteral("copied"), QStringLiteral("selected")}));

    QtPlatform platform;
    platform.clearClipboard();

    QCOMPARE(OtherProgramPastes(), QStringList({QString(), QString()}));
}

// Text selected in the report lands in the primary selection; the next move of the pointer over
// the report empties it with the clipboard.
void TestPrimarySelection::reportTextSelectedIsGoneOnTheNextMove() {
    const KuaReading reading = MakeReading({"Mary Smith", false, "15", "January", "1970"});
    QtPlatform platform;
    ReportWindow report(platform, reading);
    report.show();
    QVERIFY(QTest::qWaitForWindowExposed(&report));
    auto* text = report.findChild<QTextBrowser*>(QStringLiteral("RTB"));
    QVERIFY(text);

    QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
    const QStringList selected = OtherProgramPastes();
    QCOMPARE(selected.size(), 2);
    QVERIFY2(selected.at(1).contains(QLatin1String("Mary Smith")), qPrintable(selected.join(QLatin1Char('|'))));

    QTest::mouseMove(text->viewport(), QPoint(40, 40));
    QCOMPARE(OtherProgramPastes(), QStringList({QString(), QString()}));
}

int main(int argc, char* argv[]) {
    if (argc >= 2 && std::strcmp(argv[1], ReadArgument) == 0) {
        QGuiApplication application(argc, argv);
        QClipboard* clipboard = QGuiApplication::clipboard();
        for (const QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection})
            std::printf(":%s\n", clipboard->text(mode).toUtf8().toPercentEncoding().constData());
        return 0;
    }
    if (argc >= 3 && std::strcmp(argv[1], HoldArgument) == 0) {
        QGuiApplication application(argc, argv);
        QGuiApplication::clipboard()->setText(QString::fromLocal8Bit(argv[2]), QClipboard::Selection);
        std::fputs("held\n", stdout);
        std::fflush(stdout);
        return QGuiApplication::exec();
    }

    VirtualScreen screen;
    const std::string display = screen.start();
    if (display.empty()) {
        std::fputs("tst_primary_selection: Xvfb gave no screen; it is needed for the X11 selection\n", stderr);
        return 1;
    }
    // For this process and the other programs it starts.
    qputenv("DISPLAY", display.c_str());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("WAYLAND_DISPLAY");
    QApplication application(argc, argv);
    TestPrimarySelection test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_primary_selection.moc"
