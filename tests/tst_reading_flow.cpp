/*
 * Drives the path from the main window to the details window through Navigator the way a user
 * would, with key clicks and mouse clicks, and checks the reading shown. init gives each test a
 * fresh RecordingPlatform and a Navigator built on it. cleanup destroys the navigator before the
 * platform, flushes deferred deletes and requires that no window is left visible. Replaced windows
 * are removed through posted deferred deletes, so tests call FlushDeletes before checking, through
 * QPointer or the navigator, that an old window is gone. A spy on userClosedWindow separates user
 * closes from the navigator's own switches, and the platform's messages list shows whether an
 * entry was refused.
 */
#include "app/MainWindow.h"
#include "app/Navigator.h"

#include "RecordingPlatform.h"
#include "reckoning/KuaReading.h"
#include "ui/DetailsWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <array>
#include <memory>

using velmora::DetailsWindow;
using velmora::MainWindow;
using velmora::Navigator;
using velmora::testing::RecordingPlatform;

namespace {

// White is the background of any direction cell that is not one of the four good directions.
// Highlights is indexed by a cell's place in a row's highlighted list.
const QColor White(255, 255, 255);
// Success, health, relationships, personal development.
const std::array<QColor, 4> Highlights{QColor(0, 255, 255), QColor(0, 255, 0), QColor(255, 0, 255),
                                       QColor(255, 255, 0)};

// Returns null for a null window, so a lookup on a window that never opened fails a later check
// instead of crashing here. findChild searches all descendants by object name.
template <typename T = QWidget> T* Child(const QWidget* window, const QString& name) {
    return window ? window->findChild<T*>(name) : nullptr;
}

// A missing label gives a marker such as "<no lblName>" instead of a null dereference, so the
// comparison fails with a readable value.
QString LabelText(const QWidget* window, const char* name) {
    const auto* label = Child<QLabel>(window, QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// Same rule as LabelText, applied to line edits.
QString BoxText(const QWidget* window, const char* name) {
    const auto* box = Child<QLineEdit>(window, QLatin1String(name));
    return box ? box->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// Picks a list item with the arrow keys, as a user would.
void ChooseByKeys(QComboBox* list, const QString& text) {
    // Each Down or Up click moves the current index one place, so the loops stop exactly at the
    // target; for example, from index 0 to index 2 takes two Down clicks.
    const int target = list->findText(text);
    // On failure QVERIFY2 returns from this helper only, and the failure is still recorded for the
    // calling test.
    QVERIFY2(target >= 0, qPrintable(text));
    list->setFocus();
    while (list->currentIndex() < target)
        QTest::keyClick(list, Qt::Key_Down);
    while (list->currentIndex() > target)
        QTest::keyClick(list, Qt::Key_Up);
}

void Click(QWidget* widget) {
    QVERIFY(widget);
    // Clicks the centre of the widget's own rectangle. A null widget makes QVERIFY return before
    // any click is sent.
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// Only visible top-level widgets count, so windows that are hidden but not yet deleted are left
// out.
QList<QWidget*> VisibleWindows() {
    QList<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            windows.append(widget);
    }
    return windows;
}

void FlushDeletes() {
    // Delivers pending DeferredDelete events now, so windows scheduled for deletion are gone
    // before the next check reads QPointer or the navigator.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class ReadingFlowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void proceedShowsReading_data();
    void proceedShowsReading();
    void backThenSecondReading();
    void closingByCloseBox();
    void refusedEntriesKeepMainWindow();

private:
    MainWindow* showMain();
    void enter(MainWindow* window, const QString& name, bool male, const QString& day, const QString& month,
               const QString& year);
    void checkLoadState(MainWindow* window);

    // The navigator is built from this platform, so cleanup destroys the navigator first.
    std::unique_ptr<RecordingPlatform> m_platform;
    std::unique_ptr<Navigator> m_navigator;
};

void ReadingFlowTest::init() {
    // init runs before every test function and every data row, so messages and events never carry
    // over from one run to the next.
    m_platform = std::make_unique<RecordingPlatform>();
    m_navigator = std::make_unique<Navigator>(*m_platform);
}

void ReadingFlowTest::cleanup() {
    m_navigator.reset();
    // Deferred deletes are flushed before the platform is reset, so windows still waiting to be
    // deleted go while the platform exists.
    FlushDeletes();
    m_platform.reset();
    // A window still visible here means a test or the navigator left one open.
    QVERIFY(VisibleWindows().isEmpty());
}

MainWindow* ReadingFlowTest::showMain() {
    MainWindow* window = m_navigator->showMainWindow();
    // Waiting for activation lets keyboard input reach the window before enter types into it.
    // Failure only warns, so the test still reports what it finds.
    if (window && !QTest::qWaitForWindowActive(window))
        qWarning("The main window did not become active");
    return window;
}

void ReadingFlowTest::enter(MainWindow* window, const QString& name, bool male, const QString& day,
                            const QString& month, const QString& year) {
    auto* txtName = Child<QLineEdit>(window, QStringLiteral("txtName"));
    QVERIFY(txtName);
    // Focus is set before typing so the characters land in the name box as they would for a user.
    txtName->setFocus();
    QTest::keyClicks(txtName, name);
    ChooseByKeys(Child<QComboBox>(window, QStringLiteral("cboDate")), day);
    ChooseByKeys(Child<QComboBox>(window, QStringLiteral("cboMonth")), month);
    ChooseByKeys(Child<QComboBox>(window, QStringLiteral("cboYear")), year);
    // optSex_0 is the male choice and optSex_1 the female one.
    Click(Child(window, male ? QStringLiteral("optSex_0") : QStringLiteral("optSex_1")));
}

void ReadingFlowTest::checkLoadState(MainWindow* window) {
    // A fresh main window shows an empty name, no sex chosen and 1 January 1970 in the three
    // lists.
    QVERIFY(window && window->isVisible());
    QVERIFY(Child<QLineEdit>(window, QStringLiteral("txtName"))->text().isEmpty());
    QVERIFY(!Child<QRadioButton>(window, QStringLiteral("optSex_0"))->isChecked());
    QVERIFY(!Child<QRadioButton>(window, QStringLiteral("optSex_1"))->isChecked());
    QCOMPARE(Child<QComboBox>(window, QStringLiteral("cboDate"))->currentText(), QStringLiteral("1"));
    QCOMPARE(Child<QComboBox>(window, QStringLiteral("cboMonth"))->currentText(), QStringLiteral("January"));
    QCOMPARE(Child<QComboBox>(window, QStringLiteral("cboYear"))->currentText(), QStringLiteral("1970"));
}

void ReadingFlowTest::proceedShowsReading_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("male");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("kuaYear");
    QTest::addColumn<QString>("nameLine");
    QTest::addColumn<QStringList>("profile");    // number, group, element, trigram, colour
    QTest::addColumn<QStringList>("directions"); // success ... total loss
    QTest::addColumn<QStringList>("wear");       // success, health, relationships, personal
    QTest::addColumn<QStringList>("avoid");
    QTest::addColumn<QList<int>>("highlighted"); // map cells of the four good directions
    QTest::addColumn<QStringList>("pictures");   // element, colour, trigram
    QTest::addColumn<QString>("portraitStart");

    // Each row lists the expected texts in the order in which the test reads the matching widgets.
    QTest::newRow("man, 1 March 1970")
        << "John Smith" << true << "1"
        << "March"
        << "1970"
        << "1970"
        << "Mr. John Smith" << QStringList{"3", "East", "Wood", "Chen", "Green"}
        << QStringList{"South", "North", "South East", "East", "South West", "North West", "North East", "West"}
        << QStringList{"Red; Maroon; Orange; Pink; Coral; Green; Brown",
                       "Blue; Black; Purple; Metallic; White; Gold; Silver; Grey", "Green; Brown; Blue; Black; Purple",
                       "Green; Brown Blue; Black; Purple"}
        << QStringList{"Blue; Black; Purple; Yellow; Beige; Earth Tones", "Yellow; Beige; Earth Tones; Green; Brown",
                       "Metallic; White; Gold; Silver; Grey; Red; Maroon; Coral; Orange; Pink",
                       "Metallic; White; Gold; Silver; Grey; Red; Orange; Maroon; Pink; Coral"}
        << QList<int>{6, 1, 7, 4} << QStringList{"element-wood", "colour-green", "trigram-chen"}
        << "You are committed to your work and always fulfill your commitments. You are always young at heart and "
           "aim to reach the top and spread out.\r\n\r\nElement Wood is compatible with elements Water and Fire."
           "\r\n\r\nElement Wood is not compatible with elements ";

    // January births count as the year before: the Kua year is 1969, the birth date keeps 1970.
    QTest::newRow("woman, 15 January 1970")
        << "Ann Lee" << false << "15"
        << "January"
        << "1970"
        << "1969"
        << "Ms. Ann Lee" << QStringList{"2", "West", "Earth", "Kun", "Black"}
        << QStringList{"North East", "West", "North West", "South West", "East", "South East", "South", "North"}
        << QStringList{"Beige; Yellow; Earth Tones; Red; Maroon; Coral; Pink; Orange",
                       "Metallic; White; Gold; Silver; Grey Beige; Yellow",
                       "Metallic; White; Gold; Silver; Grey; Beige; Yellow; Earth Tones",
                       "Beige; Yellow; Earth Tones Red; Maroon; Coral; Pink; Orange"}
        << QStringList{"Green; Brown; Metallic; Silver; Gold; Grey; White",
                       "Red; Orange; Coral; Maroon; Pink Blue; Black; Purple",
                       "Reds; Coral; Orange; Pinks; Blue; Black; Purple",
                       "Green; Brown; Metallic; Gold; Silver; Grey; White"}
        << QList<int>{2, 3, 0, 5} << QStringList{"element-earth", "colour-black", "trigram-kun"}
        << "You are grounded and have strong roots that spread throughout the soil. You are very loyal and "
           "dependable. At the same time you can be stubborn and stick to your decisions. You can be the best friend "
           "or the worst enemy.\r\n\r\nElement Earth is compatible with elements Fire and Metal.\r\n\r\nElement Earth "
           "is not compatible with elements Wood and Water.";
}

void ReadingFlowTest::proceedShowsReading() {
    QFETCH(QString, name);
    QFETCH(bool, male);
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(QString, kuaYear);
    QFETCH(QString, nameLine);
    QFETCH(QStringList, profile);
    QFETCH(QStringList, directions);
    QFETCH(QStringList, wear);
    QFETCH(QStringList, avoid);
    QFETCH(QList<int>, highlighted);
    QFETCH(QStringList, pictures);
    QFETCH(QString, portraitStart);

    // Moving from the main window to the details window through Proceed must not count as the user
    // closing a window.
    QSignalSpy leaving(m_navigator.get(), &Navigator::userClosedWindow);
    // The QPointer becomes null once the main window is deleted, which the checks below rely on.
    QPointer<MainWindow> main = showMain();
    enter(main, name, male, day, month, year);
    Click(Child(main, QStringLiteral("cmdProceed")));
    FlushDeletes();

    DetailsWindow* details = m_navigator->detailsWindow();
    QVERIFY(details);
    QVERIFY(details->isVisible());
    // Proceed replaces the main window: it is deleted and the navigator no longer holds one.
    QVERIFY(main.isNull());
    QVERIFY(!m_navigator->mainWindow());
    QCOMPARE(VisibleWindows(), QList<QWidget*>{details});
    QCOMPARE(leaving.size(), 0);
    // A valid entry shows no message.
    QVERIFY(m_platform->messages.isEmpty());

    // The inputs stay with the navigator; the true birth date keeps the chosen year.
    const velmora::KuaReading& reading = m_navigator->reading();
    QCOMPARE(QString::fromStdString(reading.personName), name);
    // birthYear holds the Kua year as text, which differs for January births. For 15 January 1970
    // it is "1969", while birthDate keeps 1970.
    QCOMPARE(QString::fromStdString(reading.birthYear), kuaYear);
    QVERIFY(reading.birthDate.has_value());
    QCOMPARE(reading.birthDate->year, year.toInt());
    QCOMPARE(reading.birthDate->day, day.toInt());

    QCOMPARE(LabelText(details, "lblName"), nameLine);
    // The labels are read in the same order as the profile column.
    const QStringList shownProfile{LabelText(details, "lblFengShuiKuaNo"), LabelText(details, "lblFengShuiGroup"),
                                   LabelText(details, "lblFengShuiElement"), LabelText(details, "lblFengShuiTrigram"),
                                   LabelText(details, "lblFengShuiColour")};
    QCOMPARE(shownProfile, profile);
    const QStringList shownDirections{BoxText(details, "txtSuccess"),       BoxText(details, "txtHealth"),
                                      BoxText(details, "txtRelationships"), BoxText(details, "txtPersonal"),
                                      BoxText(details, "txtMishaps"),       BoxText(details, "txtFiveGhosts"),
                                      BoxText(details, "txtSixKillings"),   BoxText(details, "txtTotalLoss")};
    QCOMPARE(shownDirections, directions);

    const QStringList purposes{QStringLiteral("Success"), QStringLiteral("Health"), QStringLiteral("Relationships"),
                               QStringLiteral("Personal")};
    // Label names are a prefix plus the purpose, such as lblColourToWearSuccess. Each label's text
    // is "Colors To Wear: " or "Colors To Avoid: " followed by the row's list.
    for (int index = 0; index < purposes.size(); ++index) {
        QCOMPARE(Child<QLabel>(details, QLatin1String("lblColourToWear") + purposes[index])->text(),
                 QLatin1String("Colors To Wear: ") + wear[index]);
        QCOMPARE(Child<QLabel>(details, QLatin1String("lblColourToAvoid") + purposes[index])->text(),
                 QLatin1String("Colors To Avoid: ") + avoid[index]);
    }

    // Cells lblDirection_0 to lblDirection_8 are checked. In the first row, cell 6 comes first in
    // highlighted and takes Highlights[0], and cell 1 takes Highlights[1]. Every unlisted cell
    // must be white.
    for (int cell = 0; cell < 9; ++cell) {
        const auto* label = Child<QLabel>(details, QStringLiteral("lblDirection_%1").arg(cell));
        QVERIFY(label);
        const auto highlight = highlighted.indexOf(cell);
        const QColor expected = highlight >= 0 ? Highlights.at(static_cast<std::size_t>(highlight)) : White;
        // Without autoFillBackground the palette's Window colour would not be painted, so the
        // colour check alone would prove nothing.
        QVERIFY2(label->autoFillBackground(), qPrintable(label->objectName()));
        QCOMPARE(label->palette().color(QPalette::Window), expected);
    }

    // The pictures are checked through their "picture" property rather than by pixels.
    const QStringList shownPictures{Child(details, QStringLiteral("imgElement"))->property("picture").toString(),
                                    Child(details, QStringLiteral("imgColour"))->property("picture").toString(),
                                    Child(details, QStringLiteral("imgTrigram"))->property("picture").toString()};
    QCOMPARE(shownPictures, pictures);
    // Only the start of the description is compared, and a failure prints the whole text.
    QVERIFY2(LabelText(details, "lblElementDesc").startsWith(portraitStart),
             qPrintable(LabelText(details, "lblElementDesc")));
}

void ReadingFlowTest::backThenSecondReading() {
    QSignalSpy leaving(m_navigator.get(), &Navigator::userClosedWindow);
    MainWindow* main = showMain();
    checkLoadState(main);
    enter(main, QStringLiteral("John Smith"), true, QStringLiteral("1"), QStringLiteral("March"),
          QStringLiteral("1970"));
    Click(Child(main, QStringLiteral("cmdProceed")));
    QPointer<DetailsWindow> first = m_navigator->detailsWindow();
    QVERIFY(first);
    // The user leaves the first reading on another page.
    Child<QTabWidget>(first, QStringLiteral("SSTab"))->setCurrentIndex(2);

    Click(Child(first, QStringLiteral("cmdBack")));
    FlushDeletes();
    // Back deletes the details window once deferred deletes run.
    QVERIFY(first.isNull());
    QVERIFY(!m_navigator->detailsWindow());
    // The main window is fetched again from the navigator instead of reusing the earlier pointer,
    // since Back may have built a new one.
    main = m_navigator->mainWindow();
    QCOMPARE(VisibleWindows(), QList<QWidget*>{main});
    // Even though the user had typed entries before, the main window starts again from the load
    // state.
    checkLoadState(main);
    QVERIFY(QTest::qWaitForWindowActive(main));
    // Once the window is active, keyboard focus must be in the name box.
    QCOMPARE(QApplication::focusWidget(), Child(main, QStringLiteral("txtName")));

    enter(main, QStringLiteral("Ann Lee"), false, QStringLiteral("15"), QStringLiteral("January"),
          QStringLiteral("1970"));
    Click(Child(main, QStringLiteral("cmdProceed")));
    FlushDeletes();
    DetailsWindow* second = m_navigator->detailsWindow();
    QVERIFY(second);
    QCOMPARE(VisibleWindows(), QList<QWidget*>{second});
    QCOMPARE(Child<QTabWidget>(second, QStringLiteral("SSTab"))->currentIndex(), 0);
    QCOMPARE(LabelText(second, "lblName"), QStringLiteral("Ms. Ann Lee"));
    QCOMPARE(LabelText(second, "lblFengShuiKuaNo"), QStringLiteral("2"));
    // Only the new reading's four cells are coloured; the first reading's success cell is white again.
    QCOMPARE(Child<QLabel>(second, QStringLiteral("lblDirection_6"))->palette().color(QPalette::Window), White);
    // In the second row's highlighted list, cell 2 comes first, so it takes the success colour.
    QCOMPARE(Child<QLabel>(second, QStringLiteral("lblDirection_2"))->palette().color(QPalette::Window), Highlights[0]);
    QCOMPARE(QString::fromStdString(m_navigator->reading().personName), QStringLiteral("Ann Lee"));
    // Proceed and Back are switches made by the navigator, not user closes, so the spy still reads
    // zero.
    QCOMPARE(leaving.size(), 0);

    // Back once more: the second main window starts from the load state too.
    Click(Child(second, QStringLiteral("cmdBack")));
    FlushDeletes();
    checkLoadState(m_navigator->mainWindow());
    QCOMPARE(leaving.size(), 0);
}

void ReadingFlowTest::closingByCloseBox() {
    QSignalSpy leaving(m_navigator.get(), &Navigator::userClosedWindow);
    MainWindow* main = showMain();
    // Closing through the window handle acts like the close box. The signal is counted at once,
    // before any deferred delete runs.
    main->windowHandle()->close();
    QCOMPARE(leaving.size(), 1);
    FlushDeletes();
    QVERIFY(!m_navigator->mainWindow());
    QVERIFY(VisibleWindows().isEmpty());

    // After a user close, the navigator can still show a new main window.
    main = showMain();
    enter(main, QStringLiteral("Ann Lee"), false, QStringLiteral("2"), QStringLiteral("May"), QStringLiteral("1985"));
    Click(Child(main, QStringLiteral("cmdProceed")));
    // Proceed on the new window adds nothing to the count.
    QCOMPARE(leaving.size(), 1);
    DetailsWindow* details = m_navigator->detailsWindow();
    QVERIFY(details);
    details->windowHandle()->close();
    // Closing the details window by its handle is the second user close.
    QCOMPARE(leaving.size(), 2);
    FlushDeletes();
    QVERIFY(!m_navigator->detailsWindow());
    QVERIFY(VisibleWindows().isEmpty());
}

void ReadingFlowTest::refusedEntriesKeepMainWindow() {
    MainWindow* main = showMain();
    // 31 April is not a real date, so Proceed must refuse it.
    enter(main, QStringLiteral("Ann Lee"), false, QStringLiteral("31"), QStringLiteral("April"),
          QStringLiteral("1970"));
    Click(Child(main, QStringLiteral("cmdProceed")));
    FlushDeletes();
    // A refusal shows exactly one message and opens no details window.
    QCOMPARE(m_platform->messages.size(), 1);
    QCOMPARE(m_platform->messages.first().text, QStringLiteral("Please Enter Correct Date Or Month !"));
    QVERIFY(!m_navigator->detailsWindow());
    // The same main window stays, not a replacement.
    QCOMPARE(m_navigator->mainWindow(), main);
    QCOMPARE(VisibleWindows(), QList<QWidget*>{main});
}

QTEST_MAIN(ReadingFlowTest)
#include "tst_reading_flow.moc"
