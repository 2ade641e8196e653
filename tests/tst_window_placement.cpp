/*
 * Checks where windows appear, on an offscreen platform that is given two screens, named left and
 * right. framePosition tests CentredFramePosition on worked rectangles.
 * everyWindowIsCentredByItsFrame shows each kind of window next to a shown DetailsWindow owner and
 * checks that its frame is centred on the left screen. windowsOpenOnTheScreenInUse runs a whole
 * Program from start to exit, moves the details window to the right screen, and checks that each
 * later window follows it. IsCentredOn is the shared check, and Screen finds a screen by the name
 * the configuration gives it.
 */
#include "RecordingPlatform.h"

#include "app/MainWindow.h"
#include "app/Navigator.h"
#include "app/Program.h"
#include "reckoning/Reckoning.h"
#include "report/ReportWindow.h"
#include "ui/AboutWindow.h"
#include "ui/DetailsWindow.h"
#include "ui/ExitScreen.h"
#include "widgets/Twips.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <memory>

using namespace velmora;
using velmora::testing::RecordingPlatform;

namespace {

// The fixed person used wherever a reading is needed.
KuaReading MarySmith() {
    return MakeReading({"Mary Smith", false, "15", "January", "1970"});
}

// Stops the whole run when no screen has the given name, so a wrong screen configuration fails at
// once rather than in every check.
QScreen* Screen(const char* name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == QLatin1String(name))
            return screen;
    }
    qFatal("no screen named %s", name);
}

// The window with its frame lies in the middle of the screen's available area, give or take
// the half pixel that an odd difference leaves.
bool IsCentredOn(const QWidget* window, const QScreen* screen) {
    const QRect frame = window->frameGeometry();
    const QRect area = screen->availableGeometry();
    // Gaps from each side of the frame to the available area; equal opposite gaps mean centred.
    // Example: an area from x 0 to 1279 and a frame from x 474 to 805 give a left gap and a right
    // gap of 474.
    const int left = frame.left() - area.left();
    const int right = area.right() - frame.right();
    const int top = frame.top() - area.top();
    const int bottom = area.bottom() - frame.bottom();
    if (std::abs(left - right) <= 1 && std::abs(top - bottom) <= 1)
        return true;
    // Prints the measurements before returning false, so the log shows which way the window is
    // off.
    qWarning() << window->objectName() << "frame" << frame << "in" << area << "gaps" << left << right << top << bottom;
    return false;
}

} // namespace

// Every window opens centred, frame included, on the screen where the user is working.
class TestWindowPlacement : public QObject {
    Q_OBJECT

private slots:
    void framePosition_data();
    void framePosition();
    void everyWindowIsCentredByItsFrame_data();
    void everyWindowIsCentredByItsFrame();
    void windowsOpenOnTheScreenInUse();
};

void TestWindowPlacement::framePosition_data() {
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QPoint>("position");

    // (1280 − 332) / 2 = 474 and (1024 − 267) / 2 = 378.5, giving 378: the odd half pixel is
    // dropped.
    QTest::newRow("no frame") << QRect(0, 0, 1280, 1024) << QSize(332, 267) << QMargins() << QPoint(474, 378);
    // A title bar of 20 pixels and a border of 1: the whole is 334 by 288.
    QTest::newRow("title bar") << QRect(0, 0, 1280, 1024) << QSize(332, 267) << QMargins(1, 20, 1, 1)
                               << QPoint(473, 368);
    // The frame is 677 by 561: 1280 + (1920 − 677) / 2 = 1901 and 32 + (1048 − 561) / 2 = 275,
    // both offset by the area's origin.
    QTest::newRow("second screen, below a panel")
        << QRect(1280, 32, 1920, 1048) << QSize(669, 527) << QMargins(4, 30, 4, 4) << QPoint(1901, 275);
    // The frame of 671 by 548 exceeds 640 by 480, so the centred position would be negative; it is
    // held at the area's top-left.
    QTest::newRow("larger than the screen keeps its title bar on it")
        << QRect(0, 0, 640, 480) << QSize(669, 527) << QMargins(1, 20, 1, 1) << QPoint(0, 0);
}

void TestWindowPlacement::framePosition() {
    QFETCH(QRect, area);
    QFETCH(QSize, client);
    QFETCH(QMargins, frame);
    QFETCH(QPoint, position);
    // Compares the returned position with the frame's expected top-left corner.
    QCOMPARE(CentredFramePosition(area, client, frame), position);
}

// Kinds of window for the data column; the switch below builds one of each.
enum class Window { Main, Details, Report, About, ExitScreen };

void TestWindowPlacement::everyWindowIsCentredByItsFrame_data() {
    QTest::addColumn<Window>("kind");
    QTest::newRow("main window") << Window::Main;
    QTest::newRow("details window") << Window::Details;
    QTest::newRow("report window") << Window::Report;
    QTest::newRow("about window") << Window::About;
    QTest::newRow("exit screen") << Window::ExitScreen;
}

// The offscreen platform draws a frame of two pixels around each window: the frame counts.
void TestWindowPlacement::everyWindowIsCentredByItsFrame() {
    QFETCH(Window, kind);
    RecordingPlatform platform;
    const KuaReading reading = MarySmith();
    // The shown DetailsWindow is the owner passed to the report and about windows; the other kinds
    // are built without it.
    DetailsWindow owner(platform, reading);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));

    std::unique_ptr<QWidget> window;
    switch (kind) {
    case Window::Main:
        window = std::make_unique<MainWindow>(platform);
        break;
    case Window::Details:
        window = std::make_unique<DetailsWindow>(platform, reading);
        break;
    case Window::Report:
        window = std::make_unique<ReportWindow>(platform, reading, &owner);
        break;
    case Window::About:
        window = std::make_unique<AboutWindow>(platform, &owner);
        break;
    case Window::ExitScreen:
        window = std::make_unique<ExitScreen>(platform);
        break;
    }
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // If frame and client geometry were equal, centring by either would pass, so a real frame is
    // required first.
    QVERIFY2(window->frameGeometry() != window->geometry(), "the window has no frame to centre");
    // Every kind is expected on the left screen here.
    QVERIFY(IsCentredOn(window.get(), Screen("left")));
}

// After the user has moved the details window to the second screen, what opens from there opens
// there too: the report and about windows, the main window after Back, and the exit screen.
void TestWindowPlacement::windowsOpenOnTheScreenInUse() {
    RecordingPlatform platform;
    Program program(platform);
    // StartProgram brings up the main window, which is then reached through the navigator.
    program.StartProgram();
    MainWindow* main = program.navigator().mainWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    QVERIFY(IsCentredOn(main, Screen("left")));

    main->setEntries(QStringLiteral("Mary Smith"), false, QStringLiteral("January"), QStringLiteral("15"),
                     QStringLiteral("1970"));
    // Proceeding with these entries makes the navigator hold a details window.
    main->proceed();
    DetailsWindow* details = program.navigator().detailsWindow();
    QVERIFY(details);
    QVERIFY(QTest::qWaitForWindowActive(details));
    QVERIFY(IsCentredOn(details, Screen("left")));

    // Moving to x 1500 should put the window on the right screen; QTRY_COMPARE retries until the
    // window's screen reports the change.
    details->move(1500, 200);
    QTRY_COMPARE(details->screen(), Screen("right"));
    {
        AboutWindow about(platform, details);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QVERIFY(IsCentredOn(&about, Screen("right")));
        ReportWindow report(platform, program.navigator().reading(), details);
        report.show();
        QVERIFY(QTest::qWaitForWindowExposed(&report));
        QVERIFY(IsCentredOn(&report, Screen("right")));
    }
    details->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(details));

    // After Back, the navigator must hold a main window again, and it must open on the right
    // screen where the details window was.
    details->findChild<QPushButton*>(QStringLiteral("cmdBack"))->click();
    main = program.navigator().mainWindow();
    QVERIFY(main);
    QVERIFY(QTest::qWaitForWindowActive(main));
    QVERIFY(IsCentredOn(main, Screen("right")));

    // Closing the main window's native window must lead to the exit screen on the same screen;
    // closing that must end the program.
    main->windowHandle()->close();
    ExitScreen* exitScreen = program.exitScreen();
    QVERIFY(exitScreen);
    QVERIFY(QTest::qWaitForWindowExposed(exitScreen));
    QVERIFY(IsCentredOn(exitScreen, Screen("right")));
    exitScreen->close();
    QVERIFY(program.hasEnded());
}

int main(int argc, char* argv[]) {
    // Two screens side by side, of different sizes.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen:configfile=") + TWO_SCREENS);
    QApplication application(argc, argv);
    TestWindowPlacement test;
    // A hand-written main replaces QTEST_MAIN so that the environment variable is in place first.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window_placement.moc"
