/*
 * Runs table rows of user steps through a whole program and checks which windows are left visible
 * afterwards, how many exit screens appeared, and whether the program ended. Each row builds a
 * fresh recording platform and a program over it, starts the program and hands each named step to
 * step. step looks up the current main, details and exit windows through the navigator and clicks,
 * triggers or closes them as a user would. Modal windows are handled by timers that fire inside
 * their own event loops. cleanup tears each row down before the next one starts.
 */
#include "RecordingPlatform.h"
#include "app/MainWindow.h"
#include "app/Navigator.h"
#include "app/Program.h"
#include "report/ReadingFile.h"
#include "ui/DetailsWindow.h"
#include "ui/ExitScreen.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace velmora;

namespace {

// Top-level widgets that still exist but are hidden are left out, so a closed window does not
// count as open.
QList<QWidget*> VisibleWindows() {
    QList<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            windows.append(window);
    }
    return windows;
}

// The names are sorted so they can be compared with the table's sorted openWindows column whatever
// order Qt lists the windows in.
QStringList VisibleWindowNames() {
    QStringList names;
    for (QWidget* window : VisibleWindows())
        names.append(window->objectName());
    names.sort();
    return names;
}

// A null window gives null, so a step whose window is gone reports that it could not be taken and
// does not crash.
template <typename T> T* Child(QWidget* window, const char* name) {
    return window ? window->findChild<T*>(QLatin1String(name)) : nullptr;
}

} // namespace

// What ends the program, window by window: a run of user steps, then which windows are open.
class TestClosing : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void closingTable_data();
    void closingTable();

private:
    // Runs one step; false when the step could not be taken (its control was missing).
    bool step(const QString& name);

    // Both are rebuilt for every row and reset in cleanup, so no row sees windows or recordings
    // left by an earlier row.
    std::unique_ptr<testing::RecordingPlatform> m_platform;
    std::unique_ptr<Program> m_program;
    // Object names of the modal windows the timers found, checked at the end to be only the about
    // window or the save window.
    QStringList m_modalsSeen;
    // One temporary folder lives as long as the test object, and every row writes its reading file
    // for the open step there.
    QTemporaryDir m_folder;
};

void TestClosing::cleanup() {
    // The program is built over the platform, so it goes first, then the platform it was given.
    m_program.reset();
    m_platform.reset();
    m_modalsSeen.clear();
    // Deletions queued with deleteLater are run now, so the next row starts without the last row's
    // windows still alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestClosing::closingTable_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("openWindows"); // sorted object names; empty once the program has ended
    QTest::addColumn<int>("exitScreensShown");

    const QStringList mainOnly{QStringLiteral("frmMain")};
    const QStringList detailsOnly{QStringLiteral("frmFengShuiDetails")};
    const QStringList exitOnly{QStringLiteral("frmExitScreen")};
    const QStringList none;
    // Steps are written as one space-separated string, for example "proceed cmdBack" gives the two
    // steps proceed and cmdBack.
    const auto steps = [](const char* list) { return QString::fromLatin1(list).split(QLatin1Char(' ')); };

    QTest::newRow("start") << QStringList{} << mainOnly << 0;
    QTest::newRow("main window's close box") << steps("closeMain") << exitOnly << 1;
    // Closing the main window brings up the exit screen, counted once; its Exit button then ends
    // the program, so no window is left and ended fires once.
    QTest::newRow("exit screen's Exit button ends the program") << steps("closeMain cmdClose") << none << 1;
    QTest::newRow("exit screen's close box ends the program") << steps("closeMain closeExit") << none << 1;
    QTest::newRow("Proceed closes the main window quietly") << steps("proceed") << detailsOnly << 0;
    QTest::newRow("Open closes the main window quietly") << steps("open") << detailsOnly << 0;
    QTest::newRow("Back button") << steps("proceed cmdBack") << mainOnly << 0;
    QTest::newRow("File > Back") << steps("proceed mnuBack") << mainOnly << 0;
    QTest::newRow("details Exit button") << steps("proceed cmdExit") << exitOnly << 1;
    QTest::newRow("details File > Exit") << steps("proceed mnuExit") << exitOnly << 1;
    QTest::newRow("details close box") << steps("proceed closeDetails") << exitOnly << 1;
    QTest::newRow("about window ends nothing") << steps("proceed mnuAbout") << detailsOnly << 0;
    QTest::newRow("report window ends nothing") << steps("proceed cmdPrint") << detailsOnly << 0;
    QTest::newRow("main window closed after Back") << steps("proceed cmdBack closeMain closeExit") << none << 1;
    QTest::newRow("a long road") << steps("proceed mnuAbout cmdBack proceed cmdPrint mnuExit cmdClose") << none << 1;
    // Not a road the user can take; ExitProgram itself must close whatever is open, silently.
    QTest::newRow("ExitProgram over the main window") << steps("exitProgram") << none << 0;
    QTest::newRow("ExitProgram over the details window") << steps("proceed exitProgram") << none << 0;
    // Ending the desktop session shows the exit screen once, even from the details window or the
    // exit screen itself, yet still ends with no window open.
    QTest::newRow("session ends over the main window") << steps("sessionEnd") << none << 1;
    QTest::newRow("session ends over the details window") << steps("proceed sessionEnd") << none << 1;
    QTest::newRow("session ends over the exit screen") << steps("closeMain sessionEnd") << none << 1;
}

void TestClosing::closingTable() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, openWindows);
    QFETCH(int, exitScreensShown);

    QVERIFY(m_folder.isValid());
    m_platform = std::make_unique<testing::RecordingPlatform>();
    m_program = std::make_unique<Program>(*m_platform);
    // Caught before StartProgram so that every emission of ended during the steps is counted.
    QSignalSpy ended(m_program.get(), &Program::ended);
    int exitScreens = 0;
    // QPointer becomes null if the counted exit screen is deleted, so a later exit screen at the
    // same address still counts as new.
    QPointer<ExitScreen> lastExitScreen;
    // Counts exit screens as they appear, however briefly.
    connect(&m_program->navigator(), &Navigator::userClosedWindow, this, [&] {
        // The signal can fire more than once while one exit screen is up; only a screen different
        // from the last one counted raises the count.
        if (m_program->exitScreen() && m_program->exitScreen() != lastExitScreen) {
            lastExitScreen = m_program->exitScreen();
            ++exitScreens;
        }
    });

    m_program->StartProgram();
    for (const QString& name : std::as_const(steps))
        QVERIFY2(step(name), qPrintable(name));

    QCOMPARE(VisibleWindowNames(), openWindows);
    QCOMPARE(exitScreens, exitScreensShown);
    // The program must end exactly once when no window is left, and never while any window stays
    // visible.
    QCOMPARE(ended.count(), openWindows.isEmpty() ? 1 : 0);
    QCOMPARE(m_program->hasEnded(), openWindows.isEmpty());
    // Only messages of the program's own steps: closing asks nothing.
    QVERIFY(m_platform->messages.isEmpty());
    for (const QString& modal : std::as_const(m_modalsSeen))
        QVERIFY2(modal == QLatin1String("frmAbout") || modal == QLatin1String("frmSave"), qPrintable(modal));
}

// Each branch returns false when the control or window it needs is absent, and an unknown step
// name also falls through to false.
bool TestClosing::step(const QString& name) {
    Navigator& navigator = m_program->navigator();
    MainWindow* main = navigator.mainWindow();
    DetailsWindow* details = navigator.detailsWindow();
    ExitScreen* exitScreen = m_program->exitScreen();

    if (name == QLatin1String("proceed")) {
        if (!main)
            return false;
        // Entries are filled in before the click, so Proceed always has a person to go on with.
        main->setEntries(QStringLiteral("Ann"), false, QStringLiteral("May"), QStringLiteral("5"),
                         QStringLiteral("1980"));
        QTest::mouseClick(Child<QPushButton>(main, "cmdProceed"), Qt::LeftButton);
        return true;
    }
    if (name == QLatin1String("open")) {
        auto* cmdOpen = Child<QPushButton>(main, "cmdOpen");
        // A reading file is written into the row's folder, and the platform is given its path as
        // the next file names, so the Open button's file choice returns it.
        const QString path = m_folder.filePath(QStringLiteral("ann.kua"));
        if (!cmdOpen || WriteFileWhole(path, FormatReadingFile({QStringLiteral("Ann"), QStringLiteral("Female"),
                                                                QStringLiteral("May"), QStringLiteral("5"),
                                                                QStringLiteral("1980")})))
            return false;
        m_platform->nextFileNames = {path};
        QTest::mouseClick(cmdOpen, Qt::LeftButton);
        return true;
    }
    // These three are buttons of the details window, so the step fails when no details window is
    // open.
    if (name == QLatin1String("cmdBack") || name == QLatin1String("cmdExit") || name == QLatin1String("cmdPrint")) {
        auto* button = details ? details->findChild<QPushButton*>(name) : nullptr;
        if (!button)
            return false;
        if (name == QLatin1String("cmdPrint")) {
            // The report window is modal: close it from inside its own event loop.
            QTimer::singleShot(0, this, [this, details] {
                if (QWidget* modal = QApplication::activeModalWidget()) {
                    m_modalsSeen.append(modal->objectName());
                    QVERIFY(modal->parentWidget() == details);
                    modal->close();
                }
            });
        }
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }
    // Menu entries are found as actions of the details window and triggered directly, with no menu
    // opened.
    if (name.startsWith(QLatin1String("mnu"))) {
        auto* action = details ? details->findChild<QAction*>(name) : nullptr;
        if (!action)
            return false;
        if (name == QLatin1String("mnuAbout")) {
            // The about window is modal, so this timer fires inside its event loop, records it,
            // checks its parent and presses Esc to close it.
            QTimer::singleShot(0, this, [this, details] {
                if (QWidget* modal = QApplication::activeModalWidget()) {
                    m_modalsSeen.append(modal->objectName());
                    QVERIFY(modal->parentWidget() == details);
                    QTest::keyClick(modal, Qt::Key_Escape);
                }
            });
        }
        action->trigger();
        // For mnuAbout, the step is taken only if a modal window has been recorded by the time
        // trigger returns.
        return !m_modalsSeen.isEmpty() || name != QLatin1String("mnuAbout");
    }
    if (name == QLatin1String("closeMain") || name == QLatin1String("closeDetails") ||
        name == QLatin1String("closeExit")) {
        // The window is chosen by the step name; for closeExit it is the program's exit screen,
        // which may be null.
        QWidget* window = name == QLatin1String("closeMain")      ? static_cast<QWidget*>(main)
                          : name == QLatin1String("closeDetails") ? static_cast<QWidget*>(details)
                                                                  : static_cast<QWidget*>(exitScreen);
        if (!window)
            return false;
        // As the close box does it: through the window system's close request.
        window->windowHandle()->close();
        return true;
    }
    if (name == QLatin1String("cmdClose")) {
        auto* button = Child<QPushButton>(exitScreen, "cmdClose");
        if (!button)
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }
    if (name == QLatin1String("exitProgram")) {
        // ExitProgram is called straight on the program, not through a control, so no exit screen
        // is counted for these rows.
        m_program->ExitProgram();
        return true;
    }
    if (name == QLatin1String("sessionEnd")) {
        // How the end of the desktop session reaches a Qt program: a request to quit.
        QEvent quit(QEvent::Quit);
        // sendEvent delivers the Quit event at once to the application object, so its effect is
        // seen before the row's checks run.
        QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
        return true;
    }
    return false;
}

QTEST_MAIN(TestClosing)
#include "tst_closing.moc"
