/*
 * Tests MainWindow on its own, with a RecordingPlatform that records the messages shown and the
 * addresses opened. Each test function gets a fresh platform and window from init, which finds the
 * controls by object name and counts the readings the window emits; cleanup deletes both. The
 * helpers set the controls directly, take a snapshot of them for comparison, and click through the
 * window's QWindow so that whatever widget is in front receives the press. The checks cover the
 * lists and defaults, keyboard order, the order and effect of Proceed's checks, how a reading is
 * built, how setEntries falls back, the links, and the two ways the window closes.
 */
#include "app/MainWindow.h"

#include "RecordingPlatform.h"
#include "platform/WebLinks.h"
#include "reckoning/KuaReading.h"
#include "reckoning/Reckoning.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <memory>
#include <optional>
#include <utility>

using velmora::KuaReading;
using velmora::MainWindow;
using velmora::MessageButtons;
using velmora::MessageIcon;
using velmora::testing::RecordingPlatform;

namespace {

// The texts of a list in their order, for comparison with an expected list.
QStringList Items(const QComboBox* list) {
    QStringList items;
    for (int index = 0; index < list->count(); ++index)
        items.append(list->itemText(index));
    return items;
}

// The object name of the widget with the keyboard, or an empty string when no widget has it.
QString FocusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

// Everything a failed check must leave alone.
struct EntryState {
    QString name;
    bool male = false;
    bool female = false;
    // The three indexes start at -1, which is a combo box's index when nothing is selected.
    int day = -1;
    int month = -1;
    int year = -1;

    // The defaulted comparison compares all six fields, so any change to a control shows.
    friend bool operator==(const EntryState&, const EntryState&) = default;
};

// How the sex options stand when the user tabs to them.
enum class SexChoice { None, FemaleSetByProgram, MaleClicked, FemaleClicked, FemaleByKeyboard, ArrowedWithoutChoosing };

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loadState();
    void tabOrder();
    void sexOptionsAreOneTabStop_data();
    void sexOptionsAreOneTabStop();
    void sexOptionsFormOneGroup();
    void validation_data();
    void validation();
    void proceedCapturesAndReckons_data();
    void proceedCapturesAndReckons();
    void proceedButtonAndAccessKeys();
    void enterAndEscapePressNothing_data();
    void enterAndEscapePressNothing();
    void setEntries_data();
    void setEntries();
    void links_data();
    void links();
    void closing();

private:
    void fill(const QString& name, int sex, int day, int month, const QString& year);
    EntryState entries() const;
    void clickAt(QWidget* widget);

    // Rebuilt for each test. The window is given it by reference, so cleanup deletes the window
    // before the platform.
    std::unique_ptr<RecordingPlatform> m_platform;
    // A QPointer becomes null once the window deletes itself, as in closing; cleanup then deletes
    // a null pointer, which does nothing.
    QPointer<MainWindow> m_window;
    // The last reading emitted by readingReady, and how many were emitted since init.
    std::optional<KuaReading> m_reading;
    int m_readings = 0;

    // The window owns these controls; init looks each one up by its object name.
    QLineEdit* m_txtName = nullptr;
    QComboBox* m_cboDate = nullptr;
    QComboBox* m_cboMonth = nullptr;
    QComboBox* m_cboYear = nullptr;
    QRadioButton* m_optMale = nullptr;
    QRadioButton* m_optFemale = nullptr;
    QPushButton* m_cmdProceed = nullptr;
    QPushButton* m_cmdOpen = nullptr;
};

void MainWindowTest::init() {
    m_platform = std::make_unique<RecordingPlatform>();
    m_window = new MainWindow(*m_platform);
    m_reading.reset();
    m_readings = 0;
    // The reading is copied, so it stays valid after the signal returns.
    connect(m_window, &MainWindow::readingReady, this, [this](const KuaReading& reading) {
        m_reading = reading;
        ++m_readings;
    });
    m_txtName = m_window->findChild<QLineEdit*>(QStringLiteral("txtName"));
    m_cboDate = m_window->findChild<QComboBox*>(QStringLiteral("cboDate"));
    m_cboMonth = m_window->findChild<QComboBox*>(QStringLiteral("cboMonth"));
    m_cboYear = m_window->findChild<QComboBox*>(QStringLiteral("cboYear"));
    m_optMale = m_window->findChild<QRadioButton*>(QStringLiteral("optSex_0"));
    m_optFemale = m_window->findChild<QRadioButton*>(QStringLiteral("optSex_1"));
    m_cmdProceed = m_window->findChild<QPushButton*>(QStringLiteral("cmdProceed"));
    m_cmdOpen = m_window->findChild<QPushButton*>(QStringLiteral("cmdOpen"));
    // A control renamed in the window fails here, before any check uses a null pointer.
    QVERIFY(m_txtName && m_cboDate && m_cboMonth && m_cboYear && m_optMale && m_optFemale && m_cmdProceed && m_cmdOpen);
    m_window->show();
    // The keyboard and focus checks need the window active before they start.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void MainWindowTest::cleanup() {
    // The window goes first because it was built on the platform.
    delete m_window.data();
    m_platform.reset();
}

// sex: -1 none, 0 male, 1 female; day and month count from 1.
void MainWindowTest::fill(const QString& name, int sex, int day, int month, const QString& year) {
    // Nothing is unchecked here: with sex -1 both options stay as a fresh window from init leaves
    // them.
    m_txtName->setText(name);
    if (sex == 0)
        m_optMale->setChecked(true);
    if (sex == 1)
        m_optFemale->setChecked(true);
    // Day and month count from 1, so for example day 31 selects index 30.
    m_cboDate->setCurrentIndex(day - 1);
    m_cboMonth->setCurrentIndex(month - 1);
    // A year not in the list gives findText -1, which clears the selection.
    m_cboYear->setCurrentIndex(m_cboYear->findText(year));
}

EntryState MainWindowTest::entries() const {
    // Taken before and after an action, to prove that the action left the entries alone.
    return {m_txtName->text(),         m_optMale->isChecked(),     m_optFemale->isChecked(),
            m_cboDate->currentIndex(), m_cboMonth->currentIndex(), m_cboYear->currentIndex()};
}

// A click delivered to the window at the widget's centre, so whatever lies in front there receives it.
void MainWindowTest::clickAt(QWidget* widget) {
    // Mapped into window coordinates and sent to the QWindow, not to the widget, so a widget lying
    // on top receives the click instead.
    const QPoint at = widget->mapTo(m_window.data(), widget->rect().center());
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, at);
}

void MainWindowTest::loadState() {
    QStringList days;
    for (int day = 1; day <= 31; ++day)
        days.append(QString::number(day));
    QStringList months;
    // Each month name is converted with its explicit size, which does not rely on a terminating
    // NUL.
    for (const auto month : velmora::MonthNames)
        months.append(QString::fromUtf8(month.data(), static_cast<qsizetype>(month.size())));
    QStringList years;
    // 151 years, from 1900 through 2050.
    for (int year = 1900; year <= 2050; ++year)
        years.append(QString::number(year));

    QCOMPARE(Items(m_cboDate), days);
    QCOMPARE(Items(m_cboMonth), months);
    QCOMPARE(Items(m_cboYear), years);
    QCOMPARE(m_cboDate->currentText(), QStringLiteral("1"));
    QCOMPARE(m_cboMonth->currentText(), QStringLiteral("January"));
    // Index 70 is the year 1900 + 70, that is 1970.
    QCOMPARE(m_cboYear->currentIndex(), 70);
    QCOMPARE(m_cboYear->currentText(), QStringLiteral("1970"));
    for (const QComboBox* list : {m_cboDate, m_cboMonth, m_cboYear})
        QVERIFY2(!list->isEditable(), qPrintable(list->objectName()));

    QVERIFY(m_txtName->text().isEmpty());
    QVERIFY(!m_optMale->isChecked());
    QVERIFY(!m_optFemale->isChecked());
    QCOMPARE(FocusName(), QStringLiteral("txtName"));

    // The two offers share one rectangle; the full-branding one is in front as laid out.
    const auto* strip = m_window->findChild<QGroupBox*>(QStringLiteral("fraFullBrand"));
    const auto* fullBrand = m_window->findChild<QWidget*>(QStringLiteral("lblFullBrand"));
    const auto* coBrand = m_window->findChild<QWidget*>(QStringLiteral("lblCobrand"));
    QVERIFY(strip && fullBrand && coBrand);
    QCOMPARE(coBrand->geometry(), fullBrand->geometry());
    // childAt finds the topmost child at a point, so this shows that the full-branding label
    // covers the co-branding one.
    QCOMPARE(strip->childAt(fullBrand->geometry().center()), fullBrand);
}

void MainWindowTest::tabOrder() {
    // Seven Tabs from the name box come round to it again; only optSex_0 appears, because the two
    // options are one stop.
    const QStringList forward{QStringLiteral("cboDate"),  QStringLiteral("cboMonth"),   QStringLiteral("cboYear"),
                              QStringLiteral("optSex_0"), QStringLiteral("cmdProceed"), QStringLiteral("cmdOpen"),
                              QStringLiteral("txtName")};
    QStringList visited;
    for (int step = 0; step < forward.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(FocusName());
    }
    QCOMPARE(visited, forward);
}

void MainWindowTest::sexOptionsAreOneTabStop_data() {
    QTest::addColumn<SexChoice>("choice");
    QTest::addColumn<bool>("backwards"); // Shift+Tab from Proceed, or Tab from the year
    QTest::addColumn<QString>("stop");

    const QString male = QStringLiteral("optSex_0");
    const QString female = QStringLiteral("optSex_1");
    // Six choices times two directions make twelve rows.
    const std::pair<const char*, bool> directions[] = {{"Tab", false}, {"Shift+Tab", true}};
    for (const auto& [key, backwards] : directions) {
        // The lambda returns the new row, so the columns can be streamed onto it.
        const auto row = [key](const char* choice) -> QTestData& { return QTest::addRow("%s, %s", choice, key); };
        row("none chosen") << SexChoice::None << backwards << male;
        row("female set as a reading file sets it") << SexChoice::FemaleSetByProgram << backwards << female;
        row("male clicked") << SexChoice::MaleClicked << backwards << male;
        row("female clicked") << SexChoice::FemaleClicked << backwards << female;
        row("female chosen with arrow and space") << SexChoice::FemaleByKeyboard << backwards << female;
        row("arrowed to female, nothing chosen") << SexChoice::ArrowedWithoutChoosing << backwards << male;
    }
}

// The two options are one stop of the Tab key, from either side: the chosen one, or the first
// while none is chosen. The arrow keys move between them.
void MainWindowTest::sexOptionsAreOneTabStop() {
    QFETCH(SexChoice, choice);
    QFETCH(bool, backwards);
    QFETCH(QString, stop);

    switch (choice) {
    case SexChoice::None:
        break;
    case SexChoice::FemaleSetByProgram:
        // The false sex flag sets Female, as setEntries shows below.
        m_window->setEntries(QStringLiteral("Mary"), false, QStringLiteral("May"), QStringLiteral("1"),
                             QStringLiteral("1970"));
        break;
    case SexChoice::MaleClicked:
        clickAt(m_optMale);
        break;
    case SexChoice::FemaleClicked:
        clickAt(m_optFemale);
        break;
    case SexChoice::FemaleByKeyboard:
    case SexChoice::ArrowedWithoutChoosing:
        // A Tab from the year lands on optSex_0 while none is chosen, and Right moves the focus to
        // Female without choosing it unless Space follows.
        m_cboYear->setFocus();
        QTest::keyClick(m_cboYear, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(FocusName(), QStringLiteral("optSex_1"));
        if (choice == SexChoice::FemaleByKeyboard)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(FocusName(), QStringLiteral("cmdProceed"));
        break;
    }

    // In, out on the far side, and back in from there.
    QWidget* before = backwards ? static_cast<QWidget*>(m_cmdProceed) : m_cboYear;
    const QString after = backwards ? QStringLiteral("cboYear") : QStringLiteral("cmdProceed");
    const Qt::Key in = backwards ? Qt::Key_Backtab : Qt::Key_Tab;
    const Qt::Key back = backwards ? Qt::Key_Tab : Qt::Key_Backtab;
    before->setFocus();
    QTest::keyClick(before, in);
    QCOMPARE(FocusName(), stop);
    QTest::keyClick(QApplication::focusWidget(), in);
    QCOMPARE(FocusName(), after);
    QTest::keyClick(QApplication::focusWidget(), back);
    QCOMPARE(FocusName(), stop);

    // The arrows go from the one to the other and back.
    const bool onMale = stop == QLatin1String("optSex_0");
    QTest::keyClick(QApplication::focusWidget(), onMale ? Qt::Key_Right : Qt::Key_Left);
    QCOMPARE(FocusName(), onMale ? QStringLiteral("optSex_1") : QStringLiteral("optSex_0"));
    QTest::keyClick(QApplication::focusWidget(), onMale ? Qt::Key_Left : Qt::Key_Right);
    QCOMPARE(FocusName(), stop);
}

void MainWindowTest::sexOptionsFormOneGroup() {
    clickAt(m_optFemale);
    QVERIFY(m_optFemale->isChecked());
    // Choosing Male clears Female, because the options are exclusive.
    clickAt(m_optMale);
    QVERIFY(m_optMale->isChecked());
    QVERIFY(!m_optFemale->isChecked());
    // A second click on the chosen option keeps it chosen.
    clickAt(m_optMale);
    QVERIFY(m_optMale->isChecked());
}

void MainWindowTest::validation_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("sex");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("year");
    // The checks run in a fixed order: name, then sex, then date; each row shows only the first
    // one that fails.
    QTest::addColumn<QString>("message"); // empty: the check passes
    QTest::addColumn<MessageIcon>("icon");
    QTest::addColumn<QString>("focusAfter");

    const QString name = QStringLiteral("Please Enter Your Name");
    const QString sex = QStringLiteral("Please Specify Your Sex");
    const QString date = QStringLiteral("Please Enter Correct Date Or Month!");
    const QString thirtyFirst = QStringLiteral("Please Enter Correct Date Or Month !");
    // Missing entries get a Stop icon; an impossible date gets an Information icon. Rows that pass
    // never use the icon.
    const auto stop = MessageIcon::Stop;
    const auto info = MessageIcon::Information;
    const QString txtName = QStringLiteral("txtName");
    const QString cmdProceed = QStringLiteral("cmdProceed");
    // The focus is put on the year before Proceed, so this is where a date failure leaves it.
    const QString unmoved = QStringLiteral("cboYear");

    QTest::newRow("no name, no sex") << QString() << -1 << 1 << 1 << "1970" << name << stop << txtName;
    // An impossible date is not reported while the name is missing.
    QTest::newRow("no name, impossible date") << QString() << 0 << 31 << 2 << "1970" << name << stop << txtName;
    QTest::newRow("no sex") << "Ann" << -1 << 1 << 1 << "1970" << sex << stop << cmdProceed;
    // Blanks count as a name for this check; Proceed trims them only when it builds the reading.
    QTest::newRow("blanks only, no sex") << "   " << -1 << 1 << 1 << "1970" << sex << stop << cmdProceed;
    QTest::newRow("no sex, impossible date") << "Ann" << -1 << 31 << 4 << "1970" << sex << stop << cmdProceed;
    // 1972 is a leap year, yet February still has no 30th.
    QTest::newRow("30 February leap") << "Ann" << 1 << 30 << 2 << "1972" << date << info << unmoved;
    QTest::newRow("31 February") << "Ann" << 1 << 31 << 2 << "1970" << date << info << unmoved;
    QTest::newRow("29 February 1901") << "Ann" << 0 << 29 << 2 << "1901" << date << info << unmoved;
    // 1900 is divisible by 100 but not by 400, so it is no leap year, while 1904 and 2048 below
    // are.
    QTest::newRow("29 February 1900") << "Ann" << 0 << 29 << 2 << "1900" << date << info << unmoved;
    // The 31st of a 30-day month gets a message that differs only by the blank before the
    // exclamation mark.
    QTest::newRow("31 April") << "Ann" << 1 << 31 << 4 << "1970" << thirtyFirst << info << unmoved;
    QTest::newRow("31 June") << "Ann" << 1 << 31 << 6 << "2000" << thirtyFirst << info << unmoved;
    QTest::newRow("31 September") << "Ann" << 0 << 31 << 9 << "1900" << thirtyFirst << info << unmoved;
    QTest::newRow("31 November") << "Ann" << 0 << 31 << 11 << "2050" << thirtyFirst << info << unmoved;
    QTest::newRow("29 February 1904") << "Ann" << 1 << 29 << 2 << "1904" << QString() << info << unmoved;
    QTest::newRow("29 February 2048") << "Ann" << 0 << 29 << 2 << "2048" << QString() << info << unmoved;
    QTest::newRow("31 January") << "Ann" << 0 << 31 << 1 << "1970" << QString() << info << unmoved;
    QTest::newRow("31 December 2050") << "Ann" << 1 << 31 << 12 << "2050" << QString() << info << unmoved;
    QTest::newRow("30 April") << "Ann" << 1 << 30 << 4 << "1970" << QString() << info << unmoved;
    QTest::newRow("blanks only with sex") << "  " << 0 << 1 << 1 << "1970" << QString() << info << unmoved;
}

void MainWindowTest::validation() {
    QFETCH(QString, name);
    QFETCH(int, sex);
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(QString, year);
    QFETCH(QString, message);
    QFETCH(MessageIcon, icon);
    QFETCH(QString, focusAfter);

    fill(name, sex, day, month, year);
    m_cboYear->setFocus();
    const EntryState before = entries();
    QString focusWhileShown;
    // Records which widget has the focus at the moment the message is shown.
    m_platform->onMessage = [&focusWhileShown](const RecordingPlatform::Message&) { focusWhileShown = FocusName(); };

    // Called directly, so no click or key can move the focus first.
    m_window->proceed();

    // A passing row must give exactly one reading and show no message.
    if (message.isEmpty()) {
        QVERIFY(m_platform->messages.isEmpty());
        QCOMPARE(m_readings, 1);
        return;
    }
    QCOMPARE(m_platform->messages.size(), 1);
    const RecordingPlatform::Message& shown = m_platform->messages.first();
    QCOMPARE(shown.text, message);
    QCOMPARE(shown.icon, icon);
    QCOMPARE(shown.buttons, MessageButtons::Ok);
    QCOMPARE(shown.title, QStringLiteral("Velmora"));
    // The focus moves only once the message has been closed.
    QCOMPARE(focusWhileShown, QStringLiteral("cboYear"));
    QCOMPARE(FocusName(), focusAfter);
    QCOMPARE(m_readings, 0);
    // A failed check changes none of the entries.
    QVERIFY(entries() == before);
    QVERIFY(m_window->isVisible());
}

void MainWindowTest::proceedCapturesAndReckons_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("sex");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("personName");
    QTest::addColumn<QString>("sexText");
    QTest::addColumn<QString>("kuaYear");
    QTest::addColumn<QString>("kuaNumber");

    // clang-format off
    QTest::newRow("woman, 15 January 1970")        << "  Ann Lee  " << 1 << 15 << 1 << "1970" << "Ann Lee" << "Female" << "1969" << "2";
    QTest::newRow("man, 1 March 1970")             << "Tom"         << 0 << 1  << 3 << "1970" << "Tom"     << "Male"   << "1970" << "3";
    QTest::newRow("blanks only, 29 February 2048") << "   "         << 0 << 29 << 2 << "2048" << QString() << "Male"   << "2047" << "8";
    // clang-format on
}

void MainWindowTest::proceedCapturesAndReckons() {
    QFETCH(QString, name);
    QFETCH(int, sex);
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(QString, year);
    QFETCH(QString, personName);
    QFETCH(QString, sexText);
    QFETCH(QString, kuaYear);
    QFETCH(QString, kuaNumber);

    fill(name, sex, day, month, year);
    m_window->proceed();

    QCOMPARE(m_readings, 1);
    // Safe to dereference, because the count above is 1.
    const KuaReading& reading = *m_reading;
    QCOMPARE(QString::fromStdString(reading.personName), personName);
    QCOMPARE(QString::fromStdString(reading.sex), sexText);
    QCOMPARE(QString::fromStdString(reading.birthDay), QString::number(day));
    QCOMPARE(QString::fromStdString(reading.birthMonth), m_cboMonth->currentText());
    // The true birth date keeps the chosen year; the year rule moves only the Kua year.
    QVERIFY(reading.birthDate.has_value());
    QCOMPARE(reading.birthDate->year, year.toInt());
    QCOMPARE(reading.birthDate->month, month);
    QCOMPARE(reading.birthDate->day, day);
    QCOMPARE(QString::fromStdString(reading.birthYear), kuaYear);
    QCOMPARE(QString::fromStdString(reading.kuaNumber), kuaNumber);
    // Proceed hands the reading on; closing is the receiver's business.
    QVERIFY(m_window->isVisible());
}

void MainWindowTest::proceedButtonAndAccessKeys() {
    QSignalSpy opens(m_window.data(), &MainWindow::openRequested);
    fill(QStringLiteral("Ann"), 1, 2, 3, QStringLiteral("1980"));

    clickAt(m_cmdProceed);
    QCOMPARE(m_readings, 1);

    m_txtName->setFocus();
    // The access key presses the button a moment later rather than at once, so QTRY_COMPARE waits
    // for the reading.
    QTest::keyClick(m_txtName, Qt::Key_P, Qt::AltModifier);
    QTRY_COMPARE(m_readings, 2);

    clickAt(m_cmdOpen);
    QCOMPARE(opens.size(), 1);

    m_txtName->setFocus();
    QTest::keyClick(m_txtName, Qt::Key_O, Qt::AltModifier);
    QTRY_COMPARE(opens.size(), 2);
    // Open gives no reading of its own.
    QCOMPARE(m_readings, 2);
    QVERIFY(m_platform->messages.isEmpty());
}

void MainWindowTest::enterAndEscapePressNothing_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");

    // Five focus targets times three keys make fifteen rows; the key is stored as an int column.
    const QStringList focuses{QStringLiteral("txtName"), QStringLiteral("cboYear"), QStringLiteral("optSex_0"),
                              QStringLiteral("cmdProceed"), QStringLiteral("cmdOpen")};
    const QList<std::pair<QString, Qt::Key>> keys{{QStringLiteral("Return"), Qt::Key_Return},
                                                  {QStringLiteral("Enter"), Qt::Key_Enter},
                                                  {QStringLiteral("Escape"), Qt::Key_Escape}};
    for (const QString& focus : focuses) {
        for (const auto& [keyName, key] : keys)
            QTest::newRow(qPrintable(focus + QLatin1Char(' ') + keyName)) << focus << int(key);
    }
}

void MainWindowTest::enterAndEscapePressNothing() {
    QFETCH(QString, focus);
    QFETCH(int, key);

    QSignalSpy opens(m_window.data(), &MainWindow::openRequested);
    QSignalSpy closes(m_window.data(), &MainWindow::closedByUser);
    // Entries that would pass, so a Proceed pressed by mistake would show.
    fill(QStringLiteral("Ann"), 0, 2, 3, QStringLiteral("1980"));
    auto* target = m_window->findChild<QWidget*>(focus);
    QVERIFY(target);
    target->setFocus();

    QTest::keyClick(target, Qt::Key(key));
    // Lets anything that the key posted run before the checks.
    QCoreApplication::processEvents();

    QCOMPARE(m_readings, 0);
    QCOMPARE(opens.size(), 0);
    QCOMPARE(closes.size(), 0);
    QVERIFY(m_platform->messages.isEmpty());
    QVERIFY(m_window->isVisible());
}

void MainWindowTest::setEntries_data() {
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("expectedMonth");
    QTest::addColumn<QString>("expectedDay");
    QTest::addColumn<QString>("expectedYear");

    // Each row starts from 5 March 1980.
    // clang-format off
    QTest::newRow("all known")             << "December" << "31"      << "2050"    << "December" << "31" << "2050";
    QTest::newRow("unknown month")         << "Smarch"   << "12"      << "1999"    << "March"    << "12" << "1999";
    QTest::newRow("lower-case month")      << "january"  << "12"      << "1999"    << "March"    << "12" << "1999";
    QTest::newRow("month with blanks")     << " July "   << "12"      << "1999"    << "March"    << "12" << "1999";
    // The day is matched as text, so "07" finds no item and 5 stays; 32 is not in the list at all.
    QTest::newRow("day with leading zero") << "July"     << "07"      << "1999"    << "July"     << "5"  << "1999";
    QTest::newRow("day 32")                << "July"     << "32"      << "1999"    << "July"     << "5"  << "1999";
    // Years outside 1900–2050 keep 1980.
    QTest::newRow("year before the list")  << "July"     << "7"       << "1899"    << "July"     << "7"  << "1980";
    QTest::newRow("year after the list")   << "July"     << "7"       << "2051"    << "July"     << "7"  << "1980";
    QTest::newRow("empty texts")           << QString()  << QString() << QString() << "March"    << "5"  << "1980";
    // clang-format on
}

void MainWindowTest::setEntries() {
    QFETCH(QString, month);
    QFETCH(QString, day);
    QFETCH(QString, year);
    QFETCH(QString, expectedMonth);
    QFETCH(QString, expectedDay);
    QFETCH(QString, expectedYear);

    // The true flag sets Male here, giving the starting point that each row then overwrites.
    m_window->setEntries(QStringLiteral("Tom"), true, QStringLiteral("March"), QStringLiteral("5"),
                         QStringLiteral("1980"));
    QVERIFY(m_optMale->isChecked());

    // The false flag switches to Female and clears Male.
    m_window->setEntries(QStringLiteral("Ann Lee"), false, month, day, year);

    QCOMPARE(m_txtName->text(), QStringLiteral("Ann Lee"));
    QVERIFY(m_optFemale->isChecked());
    QVERIFY(!m_optMale->isChecked());
    QCOMPARE(m_cboMonth->currentText(), expectedMonth);
    QCOMPARE(m_cboDate->currentText(), expectedDay);
    QCOMPARE(m_cboYear->currentText(), expectedYear);

    // Proceed goes on with the selections that were kept.
    m_window->proceed();
    QCOMPARE(m_readings, 1);
    QCOMPARE(QString::fromStdString(m_reading->birthMonth), expectedMonth);
    QCOMPARE(QString::fromStdString(m_reading->birthDay), expectedDay);
    QCOMPARE(QString::fromStdString(m_reading->sex), QStringLiteral("Female"));
}

void MainWindowTest::links_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("bringToFront");
    QTest::addColumn<QString>("address");

    // Both of these labels open the home page.
    QTest::newRow("Label14") << "Label14" << false << velmora::HomePageAddress();
    QTest::newRow("Label3") << "Label3" << false << velmora::HomePageAddress();
    QTest::newRow("offer strip as laid out") << "lblFullBrand" << false << velmora::FullBrandPageAddress();
    // The co-branding label lies behind the full-branding one until it is raised; the click then
    // reaches it and opens its own page.
    QTest::newRow("co-branding offer in front") << "lblCobrand" << true << velmora::CoBrandPageAddress();
}

void MainWindowTest::links() {
    QFETCH(QString, label);
    QFETCH(bool, bringToFront);
    QFETCH(QString, address);

    auto* link = m_window->findChild<QWidget*>(label);
    QVERIFY(link);
    if (bringToFront)
        link->raise();
    const EntryState before = entries();

    clickAt(link);
    QCOMPARE(m_platform->openedUrls, QStringList{address});
    // Each click opens the page again, and the entries stay untouched.
    clickAt(link);
    QCOMPARE(m_platform->openedUrls, (QStringList{address, address}));

    QVERIFY(m_window->isVisible());
    QVERIFY(entries() == before);
    QVERIFY(m_platform->messages.isEmpty());
}

void MainWindowTest::closing() {
    QSignalSpy closes(m_window.data(), &MainWindow::closedByUser);
    // The close box: the window system asks the window to close.
    m_window->windowHandle()->close();
    // The window system's close request emits closedByUser once and hides the window.
    QCOMPARE(closes.size(), 1);
    QVERIFY(!m_window->isVisible());
    // A later close from code emits nothing more.
    m_window->close();
    QCOMPARE(closes.size(), 1);
    // Running the deferred deletes shows that the window deletes itself once closed, which the
    // QPointer reports as null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_window.isNull());

    // A second window, for the quiet close that follows a Proceed.
    m_window = new MainWindow(*m_platform);
    m_window->show();
    QSignalSpy quietCloses(m_window.data(), &MainWindow::closedByUser);
    // This hides and deletes the window as well, but without closedByUser.
    m_window->closeAfterProceed();
    QVERIFY(!m_window->isVisible());
    QCOMPARE(quietCloses.size(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_window.isNull());
}

QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
