/*
 * Checks program start-up against a RecordingPlatform: the update reminder's day count and what it
 * stores and opens, how the co-brand number rounds and which offer label ends up in front, the
 * order of start steps, the window icon that comes after the first paint, and how a second copy
 * ends. Most checks compare the platform's recorded event strings with ones built by the Asked,
 * Stored and Opened helpers, so both the order and the content of dialogs, settings writes and
 * opened pages are fixed.
 */
#include "RecordingPlatform.h"
#include "app/AfterFirstPaint.h"
#include "app/CoBrand.h"
#include "app/MainWindow.h"
#include "app/Navigator.h"
#include "app/Program.h"
#include "app/UpdateReminder.h"
#include "platform/Branding.h"
#include "platform/WebLinks.h"
#include "ui/DetailsWindow.h"

#include <QApplication>
#include <QIcon>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <optional>

using namespace velmora;

namespace {

// The setting the reminder reads and writes; Today matches the QDate that most reminder rows set
// as the current date.
const QString Key = QStringLiteral("Settings/LastReminderDate");
const QString Today = QStringLiteral("2026-12-12");
// The question uses a carriage return as its line break and is compared exactly.
const QString Question = QStringLiteral("There maybe an update to this software available\r"
                                        "Do you want to check for an update?");

QString Asked() {
    return QLatin1String("message: ") + Question;
}

// The event the recorder logs for a settings write, for example "write:
// Settings/LastReminderDate=2026-12-12".
QString Stored(const QString& date) {
    return QLatin1String("write: ") + Key + QLatin1Char('=') + date;
}

QString Opened(const QString& address) {
    return QLatin1String("open: ") + address;
}

// The offer the user sees: the label on top where the two lie one over the other.
QString OfferInFront(MainWindow* window) {
    auto* cobrand = window->findChild<QWidget*>(QStringLiteral("lblCobrand"));
    auto* fullBrand = window->findChild<QWidget*>(QStringLiteral("lblFullBrand"));
    if (!cobrand || !fullBrand || cobrand->geometry() != fullBrand->geometry())
        return QStringLiteral("offers not laid out one over the other");
    QWidget* front = cobrand->parentWidget()->childAt(cobrand->geometry().center());
    return front ? front->objectName() : QString();
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void updateReminder_data();
    void updateReminder();
    void updateQuestionIsAnInformationWithYesAndNo();
    void coBrandNumberRoundsHalvesToEven_data();
    void coBrandNumberRoundsHalvesToEven();
    void startShowsTheDrawnOfferOncePerRun_data();
    void startShowsTheDrawnOfferOncePerRun();
    void startRunsItsStepsInOrder();
    void theIconComesOnceTheFirstWindowHasPainted();
    void secondCopySaysSoAndEndsWithoutAWindow();
};

// Asking begins at 15 days apart in either direction: 2026-11-28 to 2026-12-12 is 14 days, so
// nothing happens, while 2026-11-27 is 15 and asks, then stores today. Unreadable or empty dates,
// and an unusable store, give no events at all.
void TestStartup::updateReminder_data() {
    QTest::addColumn<std::optional<QString>>("stored"); // nothing: first start
    QTest::addColumn<bool>("storeUsable");
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QDate>("today");

    // No value, so the key is never inserted, as on a first start.
    const std::optional<QString> firstStart;
    QTest::newRow("first start records today, asks nothing")
        << firstStart << true << false << QStringList{Stored(Today)} << QDate(2026, 12, 12);
    QTest::newRow("same day") << std::optional(Today) << true << false << QStringList{} << QDate(2026, 12, 12);
    QTest::newRow("14 days before") << std::optional(QStringLiteral("2026-11-28")) << true << true << QStringList{}
                                    << QDate(2026, 12, 12);
    QTest::newRow("15 days before, No") << std::optional(QStringLiteral("2026-11-27")) << true << false
                                        << QStringList{Asked(), Stored(Today)} << QDate(2026, 12, 12);
    // The expected order puts the settings write before the download page is opened.
    QTest::newRow("15 days before, Yes: stored before the page opens")
        << std::optional(QStringLiteral("2026-11-27")) << true << true
        << QStringList{Asked(), Stored(Today), Opened(DownloadPageAddress())} << QDate(2026, 12, 12);
    QTest::newRow("14 days after") << std::optional(QStringLiteral("2026-12-26")) << true << true << QStringList{}
                                   << QDate(2026, 12, 12);
    QTest::newRow("15 days after (clock put back), Yes")
        << std::optional(QStringLiteral("2026-12-27")) << true << true
        << QStringList{Asked(), Stored(Today), Opened(DownloadPageAddress())} << QDate(2026, 12, 12);
    QTest::newRow("years ago, No") << std::optional(QStringLiteral("1999-01-01")) << true << false
                                   << QStringList{Asked(), Stored(Today)} << QDate(2026, 12, 12);
    QTest::newRow("unreadable date") << std::optional(QStringLiteral("12/01/2026")) << true << true << QStringList{}
                                     << QDate(2026, 12, 12);
    QTest::newRow("empty date") << std::optional(QString()) << true << true << QStringList{} << QDate(2026, 12, 12);
    // Calendar days: February 2024 has 29 of them.
    QTest::newRow("leap year, 14 days") << std::optional(QStringLiteral("2024-02-16")) << true << false << QStringList{}
                                        << QDate(2024, 3, 1);
    QTest::newRow("leap year, 15 days") << std::optional(QStringLiteral("2024-02-15")) << true << false
                                        << QStringList{Asked(), Stored(QStringLiteral("2024-03-01"))}
                                        << QDate(2024, 3, 1);
    QTest::newRow("unusable store") << std::optional(QStringLiteral("1999-01-01")) << false << true << QStringList{}
                                    << QDate(2026, 12, 12);
}

void TestStartup::updateReminder() {
    QFETCH(std::optional<QString>, stored);
    QFETCH(bool, storeUsable);
    QFETCH(bool, answerYes);
    QFETCH(QStringList, events);
    QFETCH(QDate, today);

    testing::RecordingPlatform platform;
    platform.currentDate = today;
    if (stored)
        platform.settings.insert(Key, *stored);
    platform.settingsUsable = storeUsable;
    // Exactly one answer is queued; rows that never ask leave it unused.
    platform.nextAnswers = {answerYes ? MessageAnswer::Yes : MessageAnswer::No};

    UpdateReminder(platform);

    QCOMPARE(platform.events, events);
}

// An old stored date makes the reminder ask; with no answer queued, no page is opened.
void TestStartup::updateQuestionIsAnInformationWithYesAndNo() {
    testing::RecordingPlatform platform;
    platform.settings.insert(Key, QStringLiteral("2026-01-01"));

    UpdateReminder(platform);

    QCOMPARE(platform.messages.size(), 1);
    QCOMPARE(platform.messages.at(0).text, Question);
    QCOMPARE(platform.messages.at(0).icon, MessageIcon::Information);
    QCOMPARE(platform.messages.at(0).buttons, MessageButtons::YesNo);
    QCOMPARE(platform.messages.at(0).title, QStringLiteral("Velmora"));
    QVERIFY(platform.openedUrls.isEmpty());
}

// n is r times 6 plus 1, rounded with halves going to even; for example 0x1p-2 is 0.25, which
// gives 2.5 and then 2, and 0x1.8p-1 is 0.75, which gives 5.5 and then 6. The largest float below
// 1 gives just under 7, which rounds to 7.
void TestStartup::coBrandNumberRoundsHalvesToEven_data() {
    QTest::addColumn<float>("r");
    QTest::addColumn<float>("sum"); // R * 6 + 1 in single precision; 0 where it does not matter
    QTest::addColumn<int>("n");

    QTest::newRow("0") << 0.0f << 0.0f << 1;
    QTest::newRow("1.5 goes to 2") << 0x1.555556p-4f << 1.5f << 2;
    QTest::newRow("2.5 goes to 2") << 0x1p-2f << 2.5f << 2;
    QTest::newRow("just above 2.5 goes to 3") << 0x1.000002p-2f << 0.0f << 3;
    QTest::newRow("3.5 goes to 4") << 0x1.aaaaaap-2f << 3.5f << 4;
    QTest::newRow("just below 3.5 goes to 3") << 0x1.aaaaa8p-2f << 0.0f << 3;
    QTest::newRow("4.5 goes to 4") << 0x1.2aaaaap-1f << 4.5f << 4;
    QTest::newRow("5.5 goes to 6") << 0x1.8p-1f << 5.5f << 6;
    QTest::newRow("just below 5.5 goes to 5") << 0x1.7ffffep-1f << 0.0f << 5;
    QTest::newRow("6.5 goes to 6") << 0x1.d55556p-1f << 6.5f << 6;
    QTest::newRow("largest draw gives 7") << std::nextafter(1.0f, 0.0f) << 0.0f << 7;
}

void TestStartup::coBrandNumberRoundsHalvesToEven() {
    QFETCH(float, r);
    QFETCH(float, sum);
    QFETCH(int, n);

    // A sum of 0 marks rows that are not exact halves, where only the result is checked.
    if (sum != 0.0f)
        QCOMPARE(r * 6.0f + 1.0f, sum); // the row really is a halfway case
    QCOMPARE(CoBrandNumber(r), n);
}

// Draws giving N of 1, 3 or 5 raise lblCobrand; every other N leaves lblFullBrand in front, as
// laid out.
void TestStartup::startShowsTheDrawnOfferOncePerRun_data() {
    QTest::addColumn<float>("r");
    QTest::addColumn<QString>("front");

    const QString cobrand = QStringLiteral("lblCobrand");
    const QString fullBrand = QStringLiteral("lblFullBrand");
    QTest::newRow("N 1") << 0.0f << cobrand;
    QTest::newRow("N 2 (from 1.5)") << 0x1.555556p-4f << fullBrand;
    QTest::newRow("N 2 (from 2.5)") << 0x1p-2f << fullBrand;
    QTest::newRow("N 3") << 0.35f << cobrand;
    QTest::newRow("N 4 (from 3.5)") << 0x1.aaaaaap-2f << fullBrand;
    QTest::newRow("N 4 (from 4.5)") << 0x1.2aaaaap-1f << fullBrand;
    QTest::newRow("N 5") << 0x1.7ffffep-1f << cobrand;
    QTest::newRow("N 6 (from 5.5)") << 0x1.8p-1f << fullBrand;
    QTest::newRow("N 6 (from 6.5)") << 0x1.d55556p-1f << fullBrand;
    QTest::newRow("N 7 keeps the laid-out order") << std::nextafter(1.0f, 0.0f) << fullBrand;
}

void TestStartup::startShowsTheDrawnOfferOncePerRun() {
    QFETCH(float, r);
    QFETCH(QString, front);

    testing::RecordingPlatform platform;
    // Later draws would bring the co-branding offer forward, if anything drew again.
    platform.randomValues = {r, 0.0f, 0.0f, 0.0f};
    Program program(platform);
    program.StartProgram();
    MainWindow* first = program.navigator().mainWindow();
    QVERIFY(first);
    QCOMPARE(OfferInFront(first), front);

    // After Proceed and Back, the new main window shows the offers as laid out.
    first->setEntries(QStringLiteral("Ann"), false, QStringLiteral("May"), QStringLiteral("5"), QStringLiteral("1980"));
    first->proceed();
    QVERIFY(program.navigator().detailsWindow());
    QTest::mouseClick(program.navigator().detailsWindow()->findChild<QPushButton*>(QStringLiteral("cmdBack")),
                      Qt::LeftButton);
    MainWindow* second = program.navigator().mainWindow();
    QVERIFY(second && second != first);
    QCOMPARE(OfferInFront(second), QStringLiteral("lblFullBrand"));
    QVERIFY(!program.hasEnded());
}

// Seeding comes first, then the reminder's question, and only then is the main window shown;
// onMessage looks at the top-level windows at the moment of the question.
void TestStartup::startRunsItsStepsInOrder() {
    testing::RecordingPlatform platform;
    platform.settings.insert(Key, QStringLiteral("2026-11-01"));
    platform.nextAnswers = {MessageAnswer::Yes};
    // Starts true so that a build with the reminder fails the check below if the question never
    // came.
    bool mainWindowShownDuringQuestion = true;
    platform.onMessage = [&](const testing::RecordingPlatform::Message&) {
        mainWindowShownDuringQuestion = false;
        for (QWidget* window : QApplication::topLevelWidgets())
            mainWindowShownDuringQuestion |= window->objectName() == QLatin1String("frmMain") && window->isVisible();
    };

    Program program(platform);
    program.StartProgram();

    if constexpr (branding::UpdateReminder) {
        QCOMPARE(platform.events,
                 QStringList({QStringLiteral("seed"), Asked(), Stored(Today), Opened(DownloadPageAddress())}));
        QVERIFY(!mainWindowShownDuringQuestion);
    } else {
        // Built without the reminder: no question, and nothing stored.
        QCOMPARE(platform.events, QStringList{QStringLiteral("seed")});
        QCOMPARE(platform.settings.value(Key), QStringLiteral("2026-11-01"));
    }
    QVERIFY(program.navigator().mainWindow());
    QVERIFY(program.navigator().mainWindow()->isVisible());
    QVERIFY(!program.hasEnded());
}

// The icon is cleared first so that any icon found later must have been set by the program.
void TestStartup::theIconComesOnceTheFirstWindowHasPainted() {
    QGuiApplication::setWindowIcon(QIcon());
    testing::RecordingPlatform platform;
    platform.settings.insert(Key, Today);
    Program program(platform);
    program.StartProgram();
    MainWindow* window = program.navigator().mainWindow();
    QVERIFY(window);
    // Drawing the icon would delay the first paint.
    QVERIFY(QGuiApplication::windowIcon().isNull());

    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY(!QGuiApplication::windowIcon().isNull());
    // Equal cache keys mean the window carries the application's own icon.
    QCOMPARE(window->windowIcon().cacheKey(), QGuiApplication::windowIcon().cacheKey());
    // What follows the paint is drawn off screen: no window more, none of them asks the desktop anything.
    QTRY_VERIFY(!program.findChild<AfterFirstPaint*>());
    QCOMPARE(platform.events, QStringList{QStringLiteral("seed")});
    QList<QWidget*> shown;
    for (QWidget* each : QApplication::topLevelWidgets()) {
        if (each->isVisible())
            shown.append(each);
    }
    QCOMPARE(shown, QList<QWidget*>{window});
    QVERIFY(!program.hasEnded());
}

// With another instance reported as running, the program shows one message, signals ended once and
// makes no main window.
void TestStartup::secondCopySaysSoAndEndsWithoutAWindow() {
    testing::RecordingPlatform platform;
    platform.otherInstanceRunning = true;
    Program program(platform);
    QSignalSpy ended(&program, &Program::ended);

    program.StartProgram();

    QCOMPARE(platform.messages.size(), 1);
    QCOMPARE(platform.messages.at(0).text, QStringLiteral("Application is already running"));
    QCOMPARE(platform.messages.at(0).icon, MessageIcon::Information);
    QCOMPARE(platform.messages.at(0).buttons, MessageButtons::Ok);
    QCOMPARE(platform.messages.at(0).title, QStringLiteral("Velmora"));
    // Nothing else: no seed, no reminder, no window.
    QCOMPARE(platform.events.size(), 1);
    QCOMPARE(ended.count(), 1);
    QVERIFY(program.hasEnded());
    QVERIFY(!program.navigator().mainWindow());
    for (QWidget* window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
