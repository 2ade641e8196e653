#include "RecordingPlatform.h"

#include "app/MainWindow.h"
#include "app/Navigator.h"
#include "app/Program.h"
#include "report/ReadingFile.h"
#include "ui/DetailsWindow.h"
#include "ui/ExitScreen.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace velmora;
using velmora::testing::RecordingPlatform;

namespace {

// A key as the user presses it: to whatever has the keyboard, an open menu first.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::activePopupWidget();
    if (!target)
        target = QApplication::focusWidget();
    QVERIFY2(target, "nothing has the keyboard");
    QTest::keyClick(target, key, modifiers);
}

QString FocusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

} // namespace

// The whole road with the keyboard alone, through the real program: enter a person, Proceed,
// the three pages, the report with Save, Back, and out through the exit screen.
class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    void wholeRoad();
};

void TestKeyboard::wholeRoad() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString readingPath = folder.filePath(QStringLiteral("mary.kua"));
    RecordingPlatform platform;
    Program program(platform);
    program.StartProgram();

    MainWindow* main = program.navigator().mainWindow();
    QVERIFY(main);
    QVERIFY(QTest::qWaitForWindowActive(main));
    QCOMPARE(FocusName(), QStringLiteral("txtName"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Mary Smith"));
    Press(Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("cboDate"));
    for (int day = 1; day < 15; ++day)
        Press(Qt::Key_Down);
    Press(Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("cboMonth"));
    Press(Qt::Key_End); // December
    Press(Qt::Key_Home);
    Press(Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("cboYear"));
    Press(Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("optSex_0"));
    Press(Qt::Key_Right); // the arrow moves within the sex options; with none chosen yet, Space chooses
    QCOMPARE(FocusName(), QStringLiteral("optSex_1"));
    Press(Qt::Key_Space);
    QVERIFY(main->findChild<QRadioButton*>(QStringLiteral("optSex_1"))->isChecked());
    QCOMPARE(main->findChild<QComboBox*>(QStringLiteral("cboDate"))->currentText(), QStringLiteral("15"));
    QCOMPARE(main->findChild<QComboBox*>(QStringLiteral("cboMonth"))->currentText(), QStringLiteral("January"));

    // An access key presses its button the way a click does, the release a moment later.
    Press(Qt::Key_P, Qt::AltModifier);
    QVERIFY2(QTest::qWaitFor([&] { return program.navigator().detailsWindow() != nullptr; }), "Alt+P did not proceed");
    DetailsWindow* details = program.navigator().detailsWindow();
    QVERIFY(platform.messages.isEmpty());
    QCOMPARE(program.navigator().reading().personName, std::string("Mary Smith"));
    QCOMPARE(program.navigator().reading().birthDay, std::string("15"));
    QCOMPARE(program.navigator().reading().sex, std::string("Female"));
    QVERIFY(QTest::qWaitForWindowActive(details));

    auto* tabs = details->findChild<QTabWidget*>(QStringLiteral("SSTab"));
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(FocusName(), QStringLiteral("qt_tabwidget_tabbar"));
    Press(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 1);
    Press(Qt::Key_Right);
    QCOMPARE(tabs->currentIndex(), 2);
    Press(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 0);

    // The report window is modal: it is driven from inside its own event loop, once it is up.
    QString reportFocus;
    bool reportClosedByEscape = false;
    QTimer driver;
    connect(&driver, &QTimer::timeout, this, [&] {
        QWidget* report = QApplication::activeModalWidget();
        if (!report || report->objectName() != QLatin1String("frmSave") || !report->isActiveWindow())
            return;
        driver.stop();
        reportFocus = FocusName();
        platform.nextFileNames = {readingPath};
        Press(Qt::Key_S, Qt::AltModifier);
        if (QTest::qWaitFor([&] { return !platform.fileDialogs.isEmpty(); }))
            Press(Qt::Key_Escape);
        reportClosedByEscape = !report->isVisible();
        // Never left open: a failure above fails the test instead of hanging it.
        report->close();
    });
    driver.start();
    Press(Qt::Key_F, Qt::AltModifier);
    QVERIFY2(QApplication::activePopupWidget() == details->findChild<QMenu*>(QStringLiteral("mnuFile")),
             "Alt+F did not open the File menu");
    Press(Qt::Key_S);
    QCOMPARE(reportFocus, QStringLiteral("RTB"));
    QVERIFY(reportClosedByEscape);
    QCOMPARE(platform.fileDialogs.size(), 1);
    QFile saved(readingPath);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const ReadingFileEntries entries = ParseReadingFile(saved);
    QCOMPARE(entries, (ReadingFileEntries{QStringLiteral("Mary Smith"), QStringLiteral("Female"),
                                          QStringLiteral("January"), QStringLiteral("15"), QStringLiteral("1970")}));

    // A window manager hands the activation back to the window under a closed dialog; the
    // offscreen platform has none, so the test does it.
    if (!QApplication::activeWindow())
        details->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(details));
    QCOMPARE(FocusName(), QStringLiteral("qt_tabwidget_tabbar"));
    Press(Qt::Key_B, Qt::AltModifier);
    QVERIFY2(QTest::qWaitFor([&] { return program.navigator().detailsWindow() == nullptr; }), "Alt+B did not go back");
    main = program.navigator().mainWindow();
    QVERIFY(main);
    QVERIFY(QTest::qWaitForWindowActive(main));
    QVERIFY(main->findChild<QLineEdit*>(QStringLiteral("txtName"))->text().isEmpty());

    // Alt+F4 belongs to the window manager, which answers it with a close request.
    main->windowHandle()->close();
    ExitScreen* exitScreen = program.exitScreen();
    QVERIFY(exitScreen);
    QVERIFY(QTest::qWaitForWindowActive(exitScreen));
    QCOMPARE(FocusName(), QStringLiteral("cmdClose"));
    Press(Qt::Key_X, Qt::AltModifier);
    QVERIFY2(QTest::qWaitFor([&] { return program.hasEnded(); }), "Alt+X did not end the program");
    QVERIFY(platform.messages.isEmpty());
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
