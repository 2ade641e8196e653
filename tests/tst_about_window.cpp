/*
 * Checks the about window as a modal over a shown owner. Each way of closing it (Enter, keypad
 * Enter, Esc or the close box) finishes it once and leaves the owner shown. Each of its two link
 * labels opens its address on every click without closing the window. The window is built over a
 * recording platform, whose lists of events, opened addresses and messages are read after the
 * user's steps.
 */
#include "RecordingPlatform.h"
#include "platform/WebLinks.h"
#include "ui/AboutWindow.h"
#include "widgets/LinkLabel.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace velmora;

class TestAboutWindow : public QObject {
    Q_OBJECT

private slots:
    void keysAndCloseBoxCloseIt_data();
    void keysAndCloseBoxCloseIt();
    void linksOpenTheirPageAndLeaveItOpen_data();
    void linksOpenTheirPageAndLeaveItOpen();
};

void TestAboutWindow::keysAndCloseBoxCloseIt_data() {
    QTest::addColumn<int>("key"); // 0: the close box

    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
    // This row is sent through the window handle's close request, the way the window system's
    // close box does it, not as a key.
    QTest::newRow("close box") << 0;
}

void TestAboutWindow::keysAndCloseBoxCloseIt() {
    QFETCH(int, key);

    testing::RecordingPlatform platform;
    QWidget owner;
    owner.show();
    AboutWindow about(platform, &owner);
    QSignalSpy finished(&about, &QDialog::finished);
    about.open();
    QVERIFY(about.isModal());
    about.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&about));
    // The key click goes to the focused widget, so focus has to start on the OK button for Enter
    // to act there.
    QCOMPARE(QApplication::focusWidget(), about.findChild<QPushButton*>(QStringLiteral("cmdOK")));

    if (key == 0)
        about.windowHandle()->close();
    else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));

    QCOMPARE(finished.count(), 1);
    QVERIFY(!about.isVisible());
    QVERIFY(owner.isVisible());
    // Closing the window must ask nothing of the platform, so it records no events.
    QVERIFY(platform.events.isEmpty());
}

void TestAboutWindow::linksOpenTheirPageAndLeaveItOpen_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("address");

    QTest::newRow("home page") << QStringLiteral("lblHomePage") << HomePageAddress();
    // Under the full-branding offer: its page, not the co-branding one.
    QTest::newRow("more details") << QStringLiteral("lblCoBrand") << FullBrandPageAddress();
}

void TestAboutWindow::linksOpenTheirPageAndLeaveItOpen() {
    QFETCH(QString, link);
    QFETCH(QString, address);

    testing::RecordingPlatform platform;
    AboutWindow about(platform);
    about.open();
    auto* label = about.findChild<LinkLabel*>(link);
    QVERIFY(label);
    QVERIFY(label->isVisible());

    // Two clicks show that each one opens the page again and that neither closes the window, so
    // the address is recorded twice.
    QTest::mouseClick(label, Qt::LeftButton);
    QTest::mouseClick(label, Qt::LeftButton);

    QCOMPARE(platform.openedUrls, QStringList({address, address}));
    QVERIFY(about.isVisible());
    QVERIFY(platform.messages.isEmpty());
}

QTEST_MAIN(TestAboutWindow)
#include "tst_about_window.moc"
