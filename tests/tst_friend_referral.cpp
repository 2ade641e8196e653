/*
 * Tests the referral logic the exit screen uses, with no QApplication: the order of
 * SubmitReferral's checks and the address it builds, the placeholder swap on focus in and out,
 * which typed key an address box refuses, and how a draw picks a support message. Most submit rows
 * start from Valid and break one field, so each row reaches one check. Where a row breaks two
 * fields, its expected refusal shows which check runs first.
 */
#include "platform/Branding.h"
#include "platform/WebLinks.h"
#include "ui/FriendReferral.h"
#include "ui/SupportMessages.h"

#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include <cmath>

using namespace velmora;

namespace {

// These are the exact refusal texts SubmitReferral returns, compared with letter case.
const QString Proper = QStringLiteral("Please Enter Proper Email Address");
const QString Distinct = QStringLiteral("Please Enter Distinct Email Addresses");
const QString YourName = QStringLiteral("Please Enter Your Name");
const QString YourMessage = QStringLiteral("Please Enter Your Message");
const QString FriendsName = QStringLiteral("Please Enter Your Friend's Name");

// Fields in aggregate order: name, email, message, friend's name, friend's address. This form
// passes every check.
ReferralForm Valid() {
    return {QStringLiteral("Ann"), QStringLiteral("ann@mail.example"), QStringLiteral("Have a look"),
            QStringLiteral("Bob"), QStringLiteral("bob@mail.example")};
}

} // namespace

class TestFriendReferral : public QObject {
    Q_OBJECT

private slots:
    void submitChecksInOrder_data();
    void submitChecksInOrder();
    void addressCarriesEntriesExactly_data();
    void addressCarriesEntriesExactly();
    void placeholdersFollowTheFocus_data();
    void placeholdersFollowTheFocus();
    void onlyATypedBlankIsRefused();
    void supportMessageIndexIsTheWholePartOfFourR_data();
    void supportMessageIndexIsTheWholePartOfFourR();
};

void TestFriendReferral::submitChecksInOrder_data() {
    QTest::addColumn<ReferralForm>("form");
    QTest::addColumn<QString>("refusal");

    const ReferralForm untouched{referral::NamePlaceholder(), referral::EmailPlaceholder(), referral::InitialMessage(),
                                 referral::FriendNamePlaceholder(), referral::FriendEmailPlaceholder()};
    // The two placeholders differ and hold no at sign, so the distinct check passes and the
    // address check refuses.
    QTest::newRow("every box at its placeholder") << untouched << Proper;

    ReferralForm form = Valid();
    form.email.clear();
    form.friendEmail.clear();
    // Two empty addresses are equal, and the distinct check runs before the at sign check.
    QTest::newRow("both addresses empty") << form << Distinct;

    form = Valid();
    form.friendEmail = form.email;
    form.name.clear(); // an earlier check wins over a later one
    QTest::newRow("the same address twice") << form << Distinct;

    form = Valid();
    form.email = QStringLiteral("  bob@mail.example");
    form.friendEmail = QStringLiteral("bob@mail.example   ");
    // Blanks around each address are trimmed before they are compared.
    QTest::newRow("the same address once blanks are trimmed") << form << Distinct;

    form = Valid();
    form.friendEmail = QStringLiteral("bob.mail.example");
    QTest::newRow("no at sign in the friend's address") << form << Proper;

    form = Valid();
    form.email = QStringLiteral("ann@mail");
    QTest::newRow("no full stop in the own address") << form << Proper;

    form = Valid();
    form.email = QStringLiteral("ann@mail");
    form.friendEmail = QStringLiteral("bob.mail");
    // The friend's address lacks the at sign and the own address lacks a full stop, and either
    // gives the same refusal text.
    QTest::newRow("at sign checked before full stop") << form << Proper;

    form = Valid();
    form.name = referral::NamePlaceholder();
    form.message.clear();
    // The message is also emptied, yet the name check comes first.
    QTest::newRow("name left at its placeholder") << form << YourName;

    form = Valid();
    form.name = QStringLiteral("    ");
    QTest::newRow("name of blanks only") << form << YourName;

    form = Valid();
    form.message = QStringLiteral("  Your Message ");
    // Blanks are trimmed before the comparison, so this still counts as the placeholder.
    QTest::newRow("message at its placeholder with blanks") << form << YourMessage;

    form = Valid();
    form.message.clear();
    form.friendName.clear();
    // The friend's name is also emptied, yet the message check comes first.
    QTest::newRow("message empty") << form << YourMessage;

    form = Valid();
    form.friendName = referral::FriendNamePlaceholder();
    QTest::newRow("friend's name left at its placeholder") << form << FriendsName;

    form = Valid();
    form.email = QStringLiteral("Bob@mail.example");
    // Addresses are compared with letter case, so these two pass as distinct.
    QTest::newRow("addresses that differ in letter case only") << form << QString();

    form = Valid();
    form.message = referral::InitialMessage();
    // The trimming strips blanks but not the CR LF, so the starting message differs from the
    // placeholder and passes.
    QTest::newRow("message box untouched: CR LF makes it a message") << form << QString();
}

void TestFriendReferral::submitChecksInOrder() {
    QFETCH(ReferralForm, form);
    QFETCH(QString, refusal);

    const ReferralOutcome outcome = SubmitReferral(form);
    QCOMPARE(outcome.refusal, refusal);
    // A refusal and an address never come together: exactly one of the two is set.
    QCOMPARE(outcome.address.isEmpty(), !refusal.isEmpty());
}

void TestFriendReferral::addressCarriesEntriesExactly_data() {
    QTest::addColumn<ReferralForm>("form");

    QTest::newRow("plain entries") << Valid();

    ReferralForm form = Valid();
    form.message = referral::InitialMessage();
    QTest::newRow("untouched message with CR LF") << form;

    form = Valid();
    form.name = QStringLiteral("Tom & Jerry=1 #2 +3");
    // A percent sign, plus, ampersand, equals, hash and question mark would each alter or cut the
    // query unless encoded. The embedded "&taf6=" must not add an item.
    form.message = QStringLiteral("100% sure: %41 is not A+B\r\nSecond line?&taf6=http://elsewhere.example/");
    form.friendName = QStringLiteral("a+b c");
    QTest::newRow("characters that would change or cut the query") << form;

    form = Valid();
    form.name = QStringLiteral("  Zo\u00eb \u674e  ");
    form.friendName = QStringLiteral("\tRen\u00e9e\t");
    form.friendEmail = QStringLiteral("  ren\u00e9e@mail.example ");
    // Trimming removes spaces but keeps tabs, and letters beyond ASCII must round-trip through the
    // encoding.
    QTest::newRow("letters beyond ASCII, blanks trimmed, tabs kept") << form;
}

void TestFriendReferral::addressCarriesEntriesExactly() {
    QFETCH(ReferralForm, form);

    const ReferralOutcome outcome = SubmitReferral(form);
    QVERIFY2(outcome.refusal.isEmpty(), qPrintable(outcome.refusal));

    // Parsed the way the browser launcher parses it.
    const QUrl url(outcome.address, QUrl::TolerantMode);
    QVERIFY(url.isValid());
    QCOMPARE(url.scheme(), QLatin1String(branding::UrlScheme));
    QCOMPARE(url.adjusted(QUrl::RemoveQuery).toString(), ReferralPageAddress());

    // The expected values are the trimmed entries, not the raw form.
    const ReferralEntries entries = TrimmedEntries(form);
    using Item = QPair<QString, QString>;
    // Comparing lists checks all six items, their order and that there are no extras; taf6 is
    // always the product page.
    const QList<Item> expected = {
        {QStringLiteral("taf1"), entries.referrerName},    {QStringLiteral("taf2"), entries.referrerEmail},
        {QStringLiteral("taf3"), entries.referralMessage}, {QStringLiteral("taf4"), entries.friendName},
        {QStringLiteral("taf5"), entries.friendEmail},     {QStringLiteral("taf6"), ProductPageAddress()},
    };
    QCOMPARE(QUrlQuery(url).queryItems(QUrl::FullyDecoded), expected);
}

void TestFriendReferral::placeholdersFollowTheFocus_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("placeholder");
    QTest::addColumn<QString>("afterFocusIn");
    QTest::addColumn<QString>("afterFocusOut");

    const QString name = referral::NamePlaceholder();
    // On entry, a text that equals the placeholder once blanks are trimmed is cleared. On leaving,
    // an empty or blanks-only text becomes the placeholder; any other text stays as it is.
    QTest::newRow("placeholder") << name << name << QString() << name;
    QTest::newRow("placeholder among blanks")
        << QStringLiteral("  Your Name ") << name << QString() << QStringLiteral("  Your Name ");
    QTest::newRow("blanks only") << QStringLiteral("   ") << name << QStringLiteral("   ") << name;
    QTest::newRow("empty") << QString() << name << QString() << name;
    QTest::newRow("own entry") << QStringLiteral("Ann") << name << QStringLiteral("Ann") << QStringLiteral("Ann");
    QTest::newRow("placeholder in other letter case")
        << QStringLiteral("your name") << name << QStringLiteral("your name") << QStringLiteral("your name");
    QTest::newRow("message with CR LF is not its placeholder")
        << referral::InitialMessage() << referral::MessagePlaceholder() << referral::InitialMessage()
        << referral::InitialMessage();
    QTest::newRow("a line break is not a blank")
        << QStringLiteral("\r\n") << referral::MessagePlaceholder() << QStringLiteral("\r\n") << QStringLiteral("\r\n");
}

void TestFriendReferral::placeholdersFollowTheFocus() {
    QFETCH(QString, text);
    QFETCH(QString, placeholder);
    QFETCH(QString, afterFocusIn);
    QFETCH(QString, afterFocusOut);

    QCOMPARE(TextOnFocusIn(text, placeholder), afterFocusIn);
    QCOMPARE(TextOnFocusOut(text, placeholder), afterFocusOut);
}

void TestFriendReferral::onlyATypedBlankIsRefused() {
    // Only a single typed space is refused; a tab or an empty string passes.
    QVERIFY(IsRefusedEmailKey(QStringLiteral(" ")));
    QVERIFY(!IsRefusedEmailKey(QStringLiteral("a")));
    QVERIFY(!IsRefusedEmailKey(QStringLiteral("\t")));
    QVERIFY(!IsRefusedEmailKey(QString()));
}

void TestFriendReferral::supportMessageIndexIsTheWholePartOfFourR_data() {
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("index");

    QTest::newRow("0") << 0.0f << 0;
    // Just below 0.25, 4r is just below 1, so the index is 0. For the largest draw below 1 it is
    // 3, which keeps the index in 0 to 3.
    QTest::newRow("just below a quarter") << std::nextafter(0.25f, 0.0f) << 0;
    QTest::newRow("a quarter") << 0.25f << 1;
    QTest::newRow("a half") << 0.5f << 2;
    QTest::newRow("three quarters") << 0.75f << 3;
    QTest::newRow("largest draw") << std::nextafter(1.0f, 0.0f) << 3;
}

void TestFriendReferral::supportMessageIndexIsTheWholePartOfFourR() {
    QFETCH(float, r);
    QFETCH(int, index);

    QCOMPARE(SupportMessageIndex(r), index);
}

QTEST_APPLESS_MAIN(TestFriendReferral)
#include "tst_friend_referral.moc"
