/*
 * Tests the details window through a Fixture that builds it on a RecordingPlatform, shows it and
 * finds its children by object name. Tests then compare label and field texts, map colours and
 * pictures against the KuaReading that MakeReading returns. They also click buttons, menu entries
 * and labels through activate, and watch the window's signals with QSignalSpy, the platform's
 * recorded URLs and messages, and whether the window is deleted. The TextField tables pair each
 * control name with the KuaReading member it must show, so one loop checks a whole group. The last
 * two tests check the picture resources and PictureBox without a window.
 */
#include "RecordingPlatform.h"

#include "platform/WebLinks.h"
#include "reckoning/DirectionMap.h"
#include "reckoning/ProfilePictures.h"
#include "reckoning/Reckoning.h"
#include "ui/DetailsWindow.h"
#include "ui/PictureBox.h"
#include "widgets/Twips.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <array>
#include <utility>
#include <vector>

using namespace velmora;
using velmora::testing::RecordingPlatform;

namespace {

// Two overloads because the reading's texts are std::string while the caption and picture tables
// use std::string_view, which need not end in a null byte and so is converted with its explicit
// size.
QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Converts an Rgb from the reckoning into a QColor so palettes can be compared directly.
QColor ToColor(Rgb rgb) {
    return {rgb.red, rgb.green, rgb.blue};
}

// Every reading here is born on 10 June, so only name, sex and year vary between rows.
KuaReading ReckonedReading(const QString& name, bool male, const QString& year) {
    const std::string personName = name.toStdString();
    const std::string birthYear = year.toStdString();
    return MakeReading({personName, male, "10", "June", birthYear});
}

// A control's object name and a pointer to the KuaReading member its text must equal, read as
// reading.*field.
struct TextField {
    const char* name;
    std::string KuaReading::*field;
};

constexpr std::array<TextField, 6> ProfileLabels{{
    {"lblFengShuiKuaNo", &KuaReading::kuaNumber},
    {"lblFengShuiGroup", &KuaReading::group},
    {"lblFengShuiElement", &KuaReading::element},
    {"lblFengShuiTrigram", &KuaReading::trigram},
    {"lblFengShuiColour", &KuaReading::colour},
    {"lblElementDesc", &KuaReading::elementDescription},
}};

constexpr std::array<TextField, 8> DirectionBoxes{{
    {"txtSuccess", &KuaReading::success},
    {"txtHealth", &KuaReading::health},
    {"txtRelationships", &KuaReading::relationships},
    {"txtPersonal", &KuaReading::personal},
    {"txtMishaps", &KuaReading::mishaps},
    {"txtFiveGhosts", &KuaReading::fiveGhosts},
    {"txtSixKillings", &KuaReading::sixKillings},
    {"txtTotalLoss", &KuaReading::totalLoss},
}};

constexpr std::array<TextField, 8> ColourLabels{{
    {"lblColourToWearSuccess", &KuaReading::colourToWearSuccess},
    {"lblColourToAvoidSuccess", &KuaReading::colourToAvoidSuccess},
    {"lblColourToWearHealth", &KuaReading::colourToWearHealth},
    {"lblColourToAvoidHealth", &KuaReading::colourToAvoidHealth},
    {"lblColourToWearRelationships", &KuaReading::colourToWearRelationships},
    {"lblColourToAvoidRelationships", &KuaReading::colourToAvoidRelationships},
    {"lblColourToWearPersonal", &KuaReading::colourToWearPersonal},
    {"lblColourToAvoidPersonal", &KuaReading::colourToAvoidPersonal},
}};

// A details window on a recording platform, shown as the program shows it.
class Fixture {
public:
    // platform is declared before window, so it is built first and can be passed to the window.
    explicit Fixture(const KuaReading& reading)
        : window(new DetailsWindow(platform, reading)) {
        window->show();
    }
    // The window is deleted in the destructor body, before the platform it was given is destroyed.
    // If the window already went, data() is null and the delete does nothing.
    ~Fixture() { delete window.data(); }
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;

    // Missing controls end the run with qFatal, naming the type and object name, instead of
    // crashing later on a null pointer.
    template <typename T> T* child(const QString& name) const {
        T* found = window->findChild<T*>(name);
        if (!found)
            qFatal("no %s named %s", T::staticMetaObject.className(), qPrintable(name));
        return found;
    }

    QString text(const QString& name) const { return child<QLabel>(name)->text(); }

    // A click on a button or link label, or the choice of a menu entry.
    void activate(const QString& name) const {
        // Actions are tried first, then buttons, then labels. So a menu entry and a button with
        // the same name would resolve to the action, and an unknown name aborts through
        // child<QLabel>.
        if (auto* action = window->findChild<QAction*>(name))
            action->trigger();
        else if (auto* button = window->findChild<QAbstractButton*>(name))
            button->click();
        else
            QTest::mouseClick(child<QLabel>(name), Qt::LeftButton);
    }

    // Runs pending deleteLater requests now, then reports whether the QPointer has gone null
    // because the window was deleted.
    bool deleted() const {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window.isNull();
    }

    RecordingPlatform platform;
    // A QPointer, so tests can see the window being deleted by its own closing.
    QPointer<DetailsWindow> window;
};

} // namespace

class TestDetailsWindow : public QObject {
    Q_OBJECT

private slots:
    void showsTheReading_data();
    void showsTheReading();
    void unwrittenFieldsKeepTheirInitialTexts();
    void opensOnTheFirstPageWithTheTabRowFocused();
    void tabRowHasItsLaidOutHeight();
    void aWindowNotYetShownHoldsItsCurrentPage();
    void tabKeyOrder();
    void backClosesWithoutReportingAClose_data();
    void backClosesWithoutReportingAClose();
    void otherClosingIsReportedOnce_data();
    void otherClosingIsReportedOnce();
    void requestsTheReportAndAboutWindows_data();
    void requestsTheReportAndAboutWindows();
    void linksOpenTheirPages_data();
    void linksOpenTheirPages();
    void offerStripOpensTheCoBrandingPage();
    void makeMoneyIsSwitchedOff();
    void everyPictureIsAResourceThatRenders();
    void pictureBoxDrawsOnlyAChosenPicture();
};

// successCell is the index of the map cell that must carry the success highlight colour.
void TestDetailsWindow::showsTheReading_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("male");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("kua");
    QTest::addColumn<QString>("nameLine");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("trigram");
    QTest::addColumn<int>("successCell");

    // clang-format off
    QTest::newRow("man, Kua 2")   << "John Smith" << true  << "1980" << "2" << "Mr. John Smith" << "Earth" << "Black"     << "Kun"   << 2;
    // A woman born in 1991 gives Kua 6, with the success highlight on cell 3.
    QTest::newRow("woman, Kua 6") << "Jane Doe"   << false << "1991" << "6" << "Ms. Jane Doe"   << "Metal" << "Gray"      << "Chien" << 3;
    QTest::newRow("woman, Kua 5") << "Ann Lee"    << false << "1972" << "5" << "Ms. Ann Lee"    << "Earth" << "Orange"    << "Kun"   << 2;
    QTest::newRow("man, Kua 1")   << "Bob Ray"    << true  << "1972" << "1" << "Mr. Bob Ray"    << "Water" << "Off White" << "Kan"   << 7;
    QTest::newRow("woman, Kua 4") << "Eve"        << false << "1980" << "4" << "Ms. Eve"        << "Wood"  << "Blue"      << "Sun"   << 1;
    // clang-format on
}

void TestDetailsWindow::showsTheReading() {
    QFETCH(QString, name);
    QFETCH(bool, male);
    QFETCH(QString, year);
    QFETCH(QString, kua);
    QFETCH(QString, nameLine);
    QFETCH(QString, element);
    QFETCH(QString, colour);
    QFETCH(QString, trigram);
    QFETCH(int, successCell);

    const KuaReading reading = ReckonedReading(name, male, year);
    Fixture details(reading);

    // The name line takes "Mr. " or "Ms. " from the male flag, as the rows show.
    QCOMPARE(details.text(QStringLiteral("lblName")), nameLine);
    QCOMPARE(details.text(QStringLiteral("lblFengShuiKuaNo")), kua);
    QCOMPARE(details.text(QStringLiteral("lblFengShuiElement")), element);
    QCOMPARE(details.text(QStringLiteral("lblFengShuiColour")), colour);
    QCOMPARE(details.text(QStringLiteral("lblFengShuiTrigram")), trigram);
    for (const TextField& field : ProfileLabels)
        QCOMPARE(details.text(QLatin1String(field.name)), Q(reading.*field.field));
    for (const TextField& field : ColourLabels)
        QCOMPARE(details.text(QLatin1String(field.name)), Q(reading.*field.field));
    for (const TextField& field : DirectionBoxes) {
        auto* box = details.child<QLineEdit>(QLatin1String(field.name));
        QCOMPARE(box->text(), Q(reading.*field.field));
        QVERIFY(box->isReadOnly());
    }

    // Every map cell fills its background from the reading's colour at its index and shows its
    // fixed caption.
    for (int index = 0; index < DirectionMapCells; ++index) {
        const auto cellIndex = static_cast<std::size_t>(index);
        auto* cell = details.child<QLabel>(QStringLiteral("lblDirection_%1").arg(index));
        QVERIFY(cell->autoFillBackground());
        QCOMPARE(cell->palette().color(cell->backgroundRole()), ToColor(reading.directionMap.at(cellIndex)));
        QCOMPARE(cell->text(), Q(DirectionMapCaptions.at(cellIndex)));
    }
    auto* success = details.child<QLabel>(QStringLiteral("lblDirection_%1").arg(successCell));
    QCOMPARE(success->palette().color(success->backgroundRole()), ToColor(SuccessHighlight));
    // Cell 8 stays white in every row.
    auto* centre = details.child<QLabel>(QStringLiteral("lblDirection_8"));
    QCOMPARE(centre->palette().color(centre->backgroundRole()), QColor(Qt::white));
    // The legend explains the map with the same colours, whatever the reading.
    const std::pair<const char*, Rgb> legend[] = {{"Label22", SuccessHighlight},
                                                  {"Label23", HealthHighlight},
                                                  {"Label24", RelationshipsHighlight},
                                                  {"Label25", PersonalHighlight}};
    // Structured bindings unpack each pair into the legend square's name and its fixed colour.
    for (const auto& [square, colour] : legend) {
        auto* label = details.child<QLabel>(QLatin1String(square));
        QVERIFY(label->autoFillBackground());
        QCOMPARE(label->palette().color(label->backgroundRole()), ToColor(colour));
    }

    // The expected picture stem and accessible name come from the row. For example, colour "Off
    // White" gives stem "colour-off-white" and name "Colour Off White".
    const struct {
        const char* box;
        QString stem;
        QString description;
    } pictures[] = {
        {"imgElement", QLatin1String("element-") + element.toLower(), QLatin1String("Element ") + element},
        {"imgColour", QLatin1String("colour-") + colour.toLower().replace(QLatin1Char(' '), QLatin1Char('-')),
         QLatin1String("Colour ") + colour},
        {"imgTrigram", QLatin1String("trigram-") + trigram.toLower(), QLatin1String("Trigram ") + trigram},
    };
    for (const auto& picture : pictures) {
        auto* box = details.child<PictureBox>(QLatin1String(picture.box));
        QCOMPARE(box->picture(), picture.stem);
        QCOMPARE(box->accessibleName(), picture.description);
    }
}

// Shows what the window displays when no reckoning filled the reading: the texts the controls
// start with stay put.
void TestDetailsWindow::unwrittenFieldsKeepTheirInitialTexts() {
    // Captured but not reckoned: the reckoning wrote nothing.
    const KuaReading reading = CaptureReading({"", true, "10", "June", "1980"});
    Fixture details(reading);

    // The empty name leaves only the prefix chosen by the male flag.
    QCOMPARE(details.text(QStringLiteral("lblName")), QStringLiteral("Mr. "));
    QCOMPARE(details.text(QStringLiteral("lblFengShuiKuaNo")), QStringLiteral("9"));
    QCOMPARE(details.text(QStringLiteral("lblFengShuiGroup")), QStringLiteral("FengShui nnnn"));
    QCOMPARE(details.text(QStringLiteral("lblFengShuiElement")), QStringLiteral("Label9"));
    QCOMPARE(details.text(QStringLiteral("lblFengShuiTrigram")), QStringLiteral("FengShui"));
    QCOMPARE(details.text(QStringLiteral("lblFengShuiColour")), QStringLiteral("FengShui"));
    QCOMPARE(details.text(QStringLiteral("lblElementDesc")), QStringLiteral("element"));
    for (const TextField& field : ColourLabels)
        QCOMPARE(details.text(QLatin1String(field.name)), QStringLiteral("Label34"));
    for (const TextField& field : DirectionBoxes)
        QVERIFY(details.child<QLineEdit>(QLatin1String(field.name))->text().isEmpty());
    // Each map cell stays white when the reading has no colours.
    for (int index = 0; index < DirectionMapCells; ++index) {
        auto* cell = details.child<QLabel>(QStringLiteral("lblDirection_%1").arg(index));
        QCOMPARE(cell->palette().color(cell->backgroundRole()), QColor(Qt::white));
    }
    // With no picture chosen, both the stem and the accessible name stay empty.
    for (const char* name : {"imgElement", "imgColour", "imgTrigram"}) {
        auto* box = details.child<PictureBox>(QLatin1String(name));
        QVERIFY(box->picture().isEmpty());
        QVERIFY(box->accessibleName().isEmpty());
    }
}

void TestDetailsWindow::opensOnTheFirstPageWithTheTabRowFocused() {
    Fixture details(ReckonedReading(QStringLiteral("John Smith"), true, QStringLiteral("1980")));
    auto* tabs = details.child<QTabWidget>(QStringLiteral("SSTab"));
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->count(), 3);
    // Keyboard focus starts on the tab row, not on a button.
    QCOMPARE(details.window->focusWidget(), tabs->tabBar());
}

// The tab row is 520 twips high; the pages keep the window's coordinates, so their frames reach
// over the foot of the row as laid out, and a click on a tab still changes the page.
void TestDetailsWindow::tabRowHasItsLaidOutHeight() {
    Fixture details(ReckonedReading(QStringLiteral("John Smith"), true, QStringLiteral("1980")));
    // Geometry is checked only after the window is really exposed and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(details.window));
    auto* tabs = details.child<QTabWidget>(QStringLiteral("SSTab"));
    QTabBar* row = tabs->tabBar();
    // The row height is compared as a fixed pixel count for the whole row and for each tab.
    QCOMPARE(row->height(), 35);
    const QStringList captions{QStringLiteral("Feng Shui Elements"), QStringLiteral("Feng Shui Directions"),
                               QStringLiteral("Feng Shui Personal Colors")};
    for (int index = 0; index < captions.size(); ++index) {
        QCOMPARE(row->tabRect(index).height(), 35);
        QCOMPARE(tabs->tabText(index), captions.at(index));
    }

    const struct {
        int page;
        const char* frame;
        QRect twips;
    } frames[] = {{0, "fraStarUserDetails", {120, 480, 9555, 5685}},
                  {1, "Frame8", {120, 480, 9495, 855}},
                  {2, "Frame12", {120, 720, 9495, 855}}};
    // For each page, a tab click must switch to that page and leave its frame visible at the twips
    // rectangle the design gives it, measured from the tab widget's corner.
    for (const auto& [page, name, twips] : frames) {
        const QRect tab = row->tabRect(page);
        // The click goes through the QWindow at window coordinates, 10 pixels below the tab's top,
        // so whatever widget lies on top there receives it, as with a real mouse.
        QTest::mouseClick(details.window->windowHandle(), Qt::LeftButton, {},
                          row->mapTo(details.window, QPoint(tab.center().x(), tab.top() + 10)));
        QCOMPARE(tabs->currentIndex(), page);
        auto* frame = details.child<QWidget>(QLatin1String(name));
        QVERIFY(frame->isVisible());
        QCOMPARE(QRect(frame->mapTo(tabs, QPoint()), frame->size()),
                 TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    }
}

// Drawn before it is shown (as the program does once, off screen, to prepare the first Proceed), the
// window shows the controls of its current page and of no other.
void TestDetailsWindow::aWindowNotYetShownHoldsItsCurrentPage() {
    // Never shown, so no Fixture is used here.
    RecordingPlatform platform;
    DetailsWindow window(platform, ReckonedReading(QStringLiteral("John Smith"), true, QStringLiteral("1980")));
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("SSTab"));
    const std::array<QWidget*, 3> frames{window.findChild<QWidget*>(QStringLiteral("fraStarUserDetails")),
                                         window.findChild<QWidget*>(QStringLiteral("Frame8")),
                                         window.findChild<QWidget*>(QStringLiteral("Frame12"))};
    for (int page = 0; page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        for (int each = 0; each < tabs->count(); ++each)
            QCOMPARE(frames.at(static_cast<std::size_t>(each))->isVisibleTo(&window), each == page);
    }
    // Switching pages did not show the window.
    QVERIFY(!window.isVisible());
}

void TestDetailsWindow::tabKeyOrder() {
    Fixture details(ReckonedReading(QStringLiteral("John Smith"), true, QStringLiteral("1980")));
    auto* tabs = details.child<QTabWidget>(QStringLiteral("SSTab"));
    // Each step presses Tab on whichever widget has focus and records the name of the widget that
    // gets focus next.
    auto walk = [&details](int steps) {
        QStringList names;
        for (int step = 0; step < steps; ++step) {
            QTest::keyClick(details.window->focusWidget(), Qt::Key_Tab);
            names << details.window->focusWidget()->objectName();
        }
        return names;
    };

    // On the first page the map and the direction boxes are hidden and skipped.
    QCOMPARE(walk(4), QStringList({QStringLiteral("cmdBack"), QStringLiteral("cmdExit"), QStringLiteral("cmdPrint"),
                                   tabs->tabBar()->objectName()}));

    tabs->setCurrentIndex(1);
    // Focus is put back on the tab row so the second walk starts from the same place as the first.
    tabs->tabBar()->setFocus();
    // On the directions page, Picture1 and the eight direction boxes join the cycle, and the boxes
    // come in this order rather than in their order on the page.
    const QStringList expected{
        QStringLiteral("cmdBack"),          QStringLiteral("cmdExit"),        QStringLiteral("Picture1"),
        QStringLiteral("cmdPrint"),         QStringLiteral("txtSixKillings"), QStringLiteral("txtTotalLoss"),
        QStringLiteral("txtFiveGhosts"),    QStringLiteral("txtMishaps"),     QStringLiteral("txtPersonal"),
        QStringLiteral("txtRelationships"), QStringLiteral("txtHealth"),      QStringLiteral("txtSuccess"),
        tabs->tabBar()->objectName()};
    QCOMPARE(walk(static_cast<int>(expected.size())), expected);
}

void TestDetailsWindow::backClosesWithoutReportingAClose_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("button") << "cmdBack";
    QTest::newRow("menu") << "mnuBack";
}

void TestDetailsWindow::backClosesWithoutReportingAClose() {
    QFETCH(QString, command);
    Fixture details(ReckonedReading(QStringLiteral("John Smith"), true, QStringLiteral("1980")));
    // A QSignalSpy records every emission, so the count shows how often closedByUser fired.
    QSignalSpy closed(details.window.data(), &DetailsWindow::closedByUser);
    int backs = 0;
    bool shownWhenAsked = false;
    connect(details.window.data(), &DetailsWindow::backRequested, this, [&] {
        ++backs;
        // Records whether the window was still shown when backRequested fired, meaning the signal
        // comes before the window goes.
        shownWhenAsked = details.window->isVisible();
    });

    details.activate(command);

    QCOMPARE(backs, 1);
    QVERIFY(shownWhenAsked);
    // Back ends with the window deleted, but without a closedByUser report.
    QVERIFY(details.deleted());
    QCOMPARE(closed.count(), 0);
}

void TestDetailsWindow::otherClosingIsReportedOnce_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("button") << "cmdExit";
    QTest::newRow("menu") << "mnuExit";
    // An empty command stands for the close box and is sent to the QWindow as the window system
    // would send it.
    QTest::newRow("close box") << QString();
}

void TestDetailsWindow::otherClosingIsReportedOnce() {
    QFETCH(QString, command);
    Fixture details(ReckonedReading(QStringLiteral("John Smith"), true, QStringLiteral("1980")));
    QSignalSpy closed(details.window.data(), &DetailsWindow::closedByUser);
    QSignalSpy back(details.window.data(), &DetailsWindow::backRequested);

    if (command.isEmpty())
        details.window->windowHandle()->close();
    else
        details.activate(command);
    QCOMPARE(closed.count(), 1);
    // A further close of a window still alive must not report a second time. The QPointer check
    // covers a window already deleted.
    if (details.window)
        details.window->close();

    QVERIFY(details.deleted());
    QCOMPARE(closed.count(), 1);
    // No closing route counts as Back.
    QCOMPARE(back.count(), 0);
}

void TestDetailsWindow::requestsTheReportAndAboutWindows_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("report");
    QTest::newRow("Save button") << "cmdPrint" << true;
    QTest::newRow("File > Save") << "mnuPrint" << true;
    QTest::newRow("Help > About") << "mnuAbout" << false;
}

void TestDetailsWindow::requestsTheReportAndAboutWindows() {
    QFETCH(QString, command);
    QFETCH(bool, report);
    Fixture details(ReckonedReading(QStringLiteral("John Smith"), true, QStringLiteral("1980")));
    QSignalSpy reports(details.window.data(), &DetailsWindow::reportRequested);
    QSignalSpy abouts(details.window.data(), &DetailsWindow::aboutRequested);
    QSignalSpy closed(details.window.data(), &DetailsWindow::closedByUser);

    details.activate(command);

    // Each command emits exactly one of the two request signals, and the window stays open.
    QCOMPARE(reports.count(), report ? 1 : 0);
    QCOMPARE(abouts.count(), report ? 0 : 1);
    QVERIFY(details.window->isVisible());
    QCOMPARE(closed.count(), 0);
    // These requests go out as signals only; nothing is opened through the platform.
    QVERIFY(details.platform.openedUrls.isEmpty());
}

void TestDetailsWindow::linksOpenTheirPages_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("address");
    // Every row's address comes from the shared web link functions, so the test follows them if
    // the addresses change.
    QTest::newRow("tagline") << "Label14" << HomePageAddress();
    QTest::newRow("Help > Visit Us Online") << "mnuVisit" << HomePageAddress();
    QTest::newRow("Help > Online Help") << "mnuOnline" << HelpPageAddress();
    QTest::newRow("Help > Check for Software Update") << "mnuUpdate" << DownloadPageAddress();
    QTest::newRow("Donate") << "mnuDonate" << DonatePageAddress();
    QTest::newRow("co-branding offer") << "lblCobrand" << CoBrandPageAddress();
    QTest::newRow("full-branding offer") << "lblFullBrand" << FullBrandPageAddress();
}

void TestDetailsWindow::linksOpenTheirPages() {
    QFETCH(QString, control);
    QFETCH(QString, address);
    Fixture details(ReckonedReading(QStringLiteral("John Smith"), true, QStringLiteral("1980")));

    // Activated twice to show that repeats are not suppressed.
    details.activate(control);
    details.activate(control);

    // Each click opens the page again, without a question, and the window stays.
    QCOMPARE(details.platform.openedUrls, QStringList({address, address}));
    // No message is put up before a page opens.
    QVERIFY(details.platform.messages.isEmpty());
    QVERIFY(details.window->isVisible());
}

void TestDetailsWindow::offerStripOpensTheCoBrandingPage() {
    Fixture details(ReckonedReading(QStringLiteral("John Smith"), true, QStringLiteral("1980")));
    auto* strip = details.child<QWidget>(QStringLiteral("fraFullBrand"));
    // childAt finds the topmost child at the label's centre, so this fails if another widget in
    // the strip covers the label.
    QWidget* onTop = strip->childAt(details.child<QLabel>(QStringLiteral("lblCobrand"))->geometry().center());
    QVERIFY(onTop);
    QCOMPARE(onTop->objectName(), QStringLiteral("lblCobrand"));

    QTest::mouseClick(onTop, Qt::LeftButton);
    QCOMPARE(details.platform.openedUrls, QStringList{CoBrandPageAddress()});
}

void TestDetailsWindow::makeMoneyIsSwitchedOff() {
    Fixture details(ReckonedReading(QStringLiteral("John Smith"), true, QStringLiteral("1980")));
    auto* makeMoney = details.child<QAction>(QStringLiteral("mnuMakeMoney"));
    QVERIFY(!makeMoney->isEnabled());
    // Triggering a disabled QAction does nothing, so no URL may be recorded.
    makeMoney->trigger();
    QVERIFY(details.platform.openedUrls.isEmpty());
}

void TestDetailsWindow::everyPictureIsAResourceThatRenders() {
    QStringList stems;
    // The three picture tables are copied into vectors of one type so a single loop can walk them
    // all.
    for (const auto& list : {std::vector<PictureEntry>(ElementPictures.begin(), ElementPictures.end()),
                             std::vector<PictureEntry>(ColourPictures.begin(), ColourPictures.end()),
                             std::vector<PictureEntry>(TrigramPictures.begin(), TrigramPictures.end())}) {
        for (const PictureEntry& entry : list)
            stems << Q(entry.file);
    }
    // 22 pictures across the element, colour and trigram tables together.
    QCOMPARE(stems.size(), 22);
    for (const QString& stem : std::as_const(stems)) {
        // Each stem must name an existing resource that parses as valid SVG and has a square
        // default size.
        const QString path = PictureBox::resourcePath(stem);
        QVERIFY2(QFile::exists(path), qPrintable(path));
        QSvgRenderer renderer(path);
        QVERIFY2(renderer.isValid(), qPrintable(path));
        const QSize size = renderer.defaultSize();
        QCOMPARE(size.width(), size.height());
    }
    // The program's own icon must load as a valid SVG.
    QVERIFY(QSvgRenderer(QStringLiteral(":/velmora.svg")).isValid());
}

void TestDetailsWindow::pictureBoxDrawsOnlyAChosenPicture() {
    // Renders the box at 40×40 onto white and reports whether its centre pixel changed, that is,
    // whether anything was drawn there.
    const auto drawn = [](PictureBox& box) {
        box.resize(40, 40);
        QImage image(box.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        box.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image.pixelColor(20, 20) != QColor(Qt::white);
    };
    PictureBox empty;
    QVERIFY(!drawn(empty));
    PictureBox chosen;
    chosen.setPicture(QStringLiteral("trigram-kan"), QStringLiteral("Trigram Kan"));
    QVERIFY(drawn(chosen));
    // Setting an empty stem clears the picture, and the box draws nothing again.
    chosen.setPicture(QString(), QString());
    QVERIFY(!drawn(chosen));
}

QTEST_MAIN(TestDetailsWindow)
#include "tst_details_window.moc"
