/*
 * Checks the exit screen against a recording platform, which logs the addresses it is asked to
 * open, the message boxes it is asked to show and its events, and hands out queued random values.
 * Each test builds a screen and finds its child widgets by object name. It then drives them with
 * simulated clicks, keys and focus changes. Last, it compares widget text, the form the screen
 * reports and what the platform recorded. Most tests need the window shown and active first,
 * because typed keys and Tab moves only reach widgets of the active window.
 */
#include "RecordingPlatform.h"
#include "platform/WebLinks.h"
#include "ui/ExitScreen.h"
#include "ui/FriendReferral.h"
#include "ui/SupportMessages.h"
#include "widgets/LinkLabel.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include <cmath>
#include <memory>

using namespace velmora;

namespace {

// A shown, active exit screen: the screen does not take the focus by itself.
std::unique_ptr<ExitScreen> ShowActive(testing::RecordingPlatform& platform) {
    // The screen keeps a reference to the platform, so every test declares the platform before the
    // screen and the platform is destroyed after it.
    auto screen = std::make_unique<ExitScreen>(platform);
    // The unique_ptr owns the screen, so closing must not delete it; otherwise
    // closingIsReportedOnce would call isVisible on a deleted widget after close.
    screen->setAttribute(Qt::WA_DeleteOnClose, false);
    screen->show();
    screen->activateWindow();
    // activateWindow only asks for activation. Returning null on timeout lets the caller stop at
    // QVERIFY instead of sending keys to a window that never gets them.
    if (!QTest::qWaitForWindowActive(screen.get()))
        return nullptr;
    return screen;
}

template <typename T> T* Child(QWidget* window, const char* name) {
    // findChild searches all descendants by object name and type, and returns null when neither a
    // renamed widget nor another class matches.
    return window->findChild<T*>(QLatin1String(name));
}

} // namespace

// Each private slot is one test, and each slot ending in _data supplies the rows for the slot of
// the same name.
class TestExitScreen : public QObject {
    Q_OBJECT

private slots:
    void supportMessageComesFromTheDrawAtLoad_data();
    void supportMessageComesFromTheDrawAtLoad();
    void tabbingEmptiesAndRestoresPlaceholders();
    void untouchedMessageKeepsItsLineBreak();
    void typedBlankIsRefusedInEmailBoxes_data();
    void typedBlankIsRefusedInEmailBoxes();
    void submitRefusesOrOpensTheReferral();
    void check1OpensTheHomePageAndUnticks();
    void lblGoToHomeOpensTheSoftwareFamilyPage();
    void closingIsReportedOnce_data();
    void closingIsReportedOnce();
};

void TestExitScreen::supportMessageComesFromTheDrawAtLoad_data() {
    // The expected index is the whole part of 4r, so 0 gives 0, 0.25 gives 1, just below 0.75
    // gives 2.99… and so 2, and just below 1 gives 3.99… and so 3.
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("index");

    QTest::newRow("0") << 0.0f << 0;
    QTest::newRow("a quarter") << 0.25f << 1;
    QTest::newRow("just below three quarters") << std::nextafter(0.75f, 0.0f) << 2;
    QTest::newRow("largest draw") << std::nextafter(1.0f, 0.0f) << 3;
}

void TestExitScreen::supportMessageComesFromTheDrawAtLoad() {
    QFETCH(float, r);
    QFETCH(int, index);

    testing::RecordingPlatform platform;
    // Exactly one draw is queued. The empty check below shows that construction takes that one
    // draw, without the screen being shown.
    platform.randomValues = {r};
    ExitScreen screen(platform);
    QCOMPARE(Child<QLabel>(&screen, "Label2")->text(), SupportMessage(index));
    // The only platform event during construction is the seeding.
    QCOMPARE(platform.events, QStringList{QStringLiteral("seed")});
    QVERIFY(platform.randomValues.empty());
}

void TestExitScreen::tabbingEmptiesAndRestoresPlaceholders() {
    testing::RecordingPlatform platform;
    auto screen = ShowActive(platform);
    QVERIFY(screen);
    auto* txtName = Child<QLineEdit>(screen.get(), "txtName");
    auto* txtEmail = Child<QLineEdit>(screen.get(), "txtEmail");
    auto* txtFriendEmail = Child<QLineEdit>(screen.get(), "txtFriendEmail");
    auto* txtFriendName = Child<QLineEdit>(screen.get(), "txtFriendName");

    // cmdClose has the focus first; Check1, then the name box follow.
    QCOMPARE(QApplication::focusWidget(), Child<QPushButton>(screen.get(), "cmdClose"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Child<QCheckBox>(screen.get(), "Check1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), txtName);
    // Entering the name box clears its placeholder, so the box shows empty text.
    QCOMPARE(txtName->text(), QString());

    // Blanks only: the placeholder comes back on leaving.
    QTest::keyClicks(txtName, QStringLiteral("   "));
    QTest::keyClick(txtName, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Child<QPushButton>(screen.get(), "cmdSubmit"));
    // Text of blanks only counts as empty on leaving, so the placeholder replaces it.
    QCOMPARE(txtName->text(), referral::NamePlaceholder());

    // An entry of the user's stays, blanks and all.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), txtEmail);
    QCOMPARE(txtEmail->text(), QString());
    QTest::keyClicks(txtEmail, QStringLiteral("ann@mail.example"));
    QTest::keyClick(txtEmail, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), txtFriendEmail);
    QCOMPARE(txtEmail->text(), QStringLiteral("ann@mail.example"));

    // Passing through an untouched box leaves its placeholder in place.
    QTest::keyClick(txtFriendEmail, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), txtFriendName);
    // The friend's address box had its placeholder cleared on entry and refilled on leaving, since
    // nothing was typed.
    QCOMPARE(txtFriendEmail->text(), referral::FriendEmailPlaceholder());
    QTest::keyClick(txtFriendName, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Child<QPlainTextEdit>(screen.get(), "txtMessage"));
    QCOMPARE(txtFriendName->text(), referral::FriendNamePlaceholder());
    // Typing blanks into the name box, and the Tab moves, raise no message box.
    QVERIFY(platform.messages.isEmpty());
}

void TestExitScreen::untouchedMessageKeepsItsLineBreak() {
    testing::RecordingPlatform platform;
    auto screen = ShowActive(platform);
    QVERIFY(screen);
    auto* txtMessage = Child<QPlainTextEdit>(screen.get(), "txtMessage");
    // Laid out below the frame's visible area.
    QVERIFY(!txtMessage->parentWidget()->rect().intersects(txtMessage->geometry()));

    txtMessage->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), txtMessage);
    Child<QPushButton>(screen.get(), "cmdClose")->setFocus(Qt::TabFocusReason);
    // The untouched message keeps its trailing CR LF through focus in and out, because that text
    // is not equal to the placeholder.
    QCOMPARE(screen->form().message, QStringLiteral("Your Message\r\n"));

    // Emptied by the user, it gets its placeholder back without the line break.
    txtMessage->setFocus(Qt::TabFocusReason);
    txtMessage->selectAll();
    QTest::keyClick(txtMessage, Qt::Key_Delete);
    Child<QPushButton>(screen.get(), "cmdClose")->setFocus(Qt::TabFocusReason);
    // Once emptied, the box gets the bare placeholder, without the CR LF of its starting text.
    QCOMPARE(screen->form().message, referral::MessagePlaceholder());
}

void TestExitScreen::typedBlankIsRefusedInEmailBoxes_data() {
    QTest::addColumn<QString>("box");

    // Each row is an object name, so the same check runs on both address boxes.
    QTest::newRow("own address") << QStringLiteral("txtEmail");
    QTest::newRow("friend's address") << QStringLiteral("txtFriendEmail");
}

void TestExitScreen::typedBlankIsRefusedInEmailBoxes() {
    QFETCH(QString, box);

    testing::RecordingPlatform platform;
    auto screen = ShowActive(platform);
    QVERIFY(screen);
    auto* email = screen->findChild<QLineEdit*>(box);
    email->setFocus(Qt::TabFocusReason);
    QCOMPARE(email->text(), QString());

    // keyClicks sends one key per character: the blank is dropped and reported, and the letters on
    // either side go in.
    QTest::keyClicks(email, QStringLiteral("a b"));

    QCOMPARE(email->text(), QStringLiteral("ab"));
    QCOMPARE(platform.messages.size(), 1);
    QCOMPARE(platform.messages.at(0).text, QStringLiteral("Email Address Cannot Contain Space"));
    QCOMPARE(platform.messages.at(0).icon, MessageIcon::Stop);
    QCOMPARE(platform.messages.at(0).buttons, MessageButtons::Ok);
    QCOMPARE(platform.messages.at(0).title, QStringLiteral("Velmora"));
    // The refusal does not move the focus away from the address box.
    QCOMPARE(QApplication::focusWidget(), email);

    // A name may hold blanks.
    auto* txtName = Child<QLineEdit>(screen.get(), "txtName");
    txtName->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(txtName, QStringLiteral("Ann Lee"));
    QCOMPARE(txtName->text(), QStringLiteral("Ann Lee"));
    // The count stays at 1: the blank check covers only the two address boxes.
    QCOMPARE(platform.messages.size(), 1);
}

void TestExitScreen::submitRefusesOrOpensTheReferral() {
    testing::RecordingPlatform platform;
    auto screen = ShowActive(platform);
    QVERIFY(screen);
    auto* cmdSubmit = Child<QPushButton>(screen.get(), "cmdSubmit");

    // Untouched form: the placeholders hold no at sign.
    QTest::mouseClick(cmdSubmit, Qt::LeftButton);
    QCOMPARE(platform.messages.size(), 1);
    QCOMPARE(platform.messages.at(0).text, QStringLiteral("Please Enter Proper Email Address"));
    QCOMPARE(platform.messages.at(0).icon, MessageIcon::Stop);
    QVERIFY(platform.openedUrls.isEmpty());

    // setText bypasses the focus handlers. The blanks around the name are trimmed before sending,
    // and the ampersand is encoded, so it comes back whole as taf1.
    Child<QLineEdit>(screen.get(), "txtName")->setText(QStringLiteral(" Ann & Co "));
    Child<QLineEdit>(screen.get(), "txtEmail")->setText(QStringLiteral("ann@mail.example"));
    Child<QLineEdit>(screen.get(), "txtFriendName")->setText(QStringLiteral("Bob+1"));
    Child<QLineEdit>(screen.get(), "txtFriendEmail")->setText(QStringLiteral("bob@mail.example"));
    // Alt+N presses the button (a shortcut press shows the button down a moment first).
    QTest::keyClick(screen->windowHandle(), Qt::Key_N, Qt::AltModifier);

    // A shortcut press opens the address only after the button's brief down state, so QTRY_COMPARE
    // polls until the count reaches 1 or times out.
    QTRY_COMPARE(platform.openedUrls.size(), 1);
    QCOMPARE(platform.messages.size(), 1);
    const QUrlQuery query(QUrl(platform.openedUrls.at(0), QUrl::TolerantMode));
    QCOMPARE(query.queryItemValue(QStringLiteral("taf1"), QUrl::FullyDecoded), QStringLiteral("Ann & Co"));
    // The message box was never touched, so its starting text with CR LF is sent as the message.
    QCOMPARE(query.queryItemValue(QStringLiteral("taf3"), QUrl::FullyDecoded), QStringLiteral("Your Message\r\n"));
    QCOMPARE(query.queryItemValue(QStringLiteral("taf4"), QUrl::FullyDecoded), QStringLiteral("Bob+1"));

    // The screen stays with its entries, so the same referral can go again.
    QVERIFY(screen->isVisible());
    QTest::mouseClick(cmdSubmit, Qt::LeftButton);
    QCOMPARE(platform.openedUrls.size(), 2);
    // Submitting twice with the same entries builds the same address both times.
    QCOMPARE(platform.openedUrls.at(1), platform.openedUrls.at(0));
}

void TestExitScreen::check1OpensTheHomePageAndUnticks() {
    testing::RecordingPlatform platform;
    auto screen = ShowActive(platform);
    QVERIFY(screen);
    auto* check1 = Child<QCheckBox>(screen.get(), "Check1");

    // Ticking Check1 opens the home page and unticks it at once. Mouse and Space act alike, hence
    // two identical addresses.
    QTest::mouseClick(check1, Qt::LeftButton);
    QVERIFY(!check1->isChecked());
    check1->setFocus();
    QTest::keyClick(check1, Qt::Key_Space);
    QVERIFY(!check1->isChecked());

    QCOMPARE(platform.openedUrls, QStringList({HomePageAddress(), HomePageAddress()}));
    QVERIFY(screen->isVisible());
}

void TestExitScreen::lblGoToHomeOpensTheSoftwareFamilyPage() {
    testing::RecordingPlatform platform;
    auto screen = ShowActive(platform);
    QVERIFY(screen);

    // The link label opens its page and leaves the screen open.
    QTest::mouseClick(Child<LinkLabel>(screen.get(), "lblGoToHome"), Qt::LeftButton);

    QCOMPARE(platform.openedUrls, QStringList{SoftwareFamilyPageAddress()});
    QVERIFY(screen->isVisible());
}

void TestExitScreen::closingIsReportedOnce_data() {
    QTest::addColumn<bool>("byExitButton");

    QTest::newRow("Exit button") << true;
    QTest::newRow("close box") << false;
}

void TestExitScreen::closingIsReportedOnce() {
    QFETCH(bool, byExitButton);

    testing::RecordingPlatform platform;
    auto screen = ShowActive(platform);
    QVERIFY(screen);
    // The spy is attached after the screen is shown, so it counts only the closes in this test.
    QSignalSpy closed(screen.get(), &ExitScreen::closedByUser);

    if (byExitButton)
        QTest::mouseClick(Child<QPushButton>(screen.get(), "cmdClose"), Qt::LeftButton);
    else
        screen->windowHandle()->close();
    // A second close on the hidden screen must not emit closedByUser again.
    screen->close();

    QCOMPARE(closed.count(), 1);
    QVERIFY(!screen->isVisible());
}

QTEST_MAIN(TestExitScreen)
#include "tst_exit_screen.moc"
