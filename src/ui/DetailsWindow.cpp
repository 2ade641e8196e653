/*
 * Builds the fixed-size results window for one KuaReading: a menu bar, a tab control with three
 * pages filled from the reading, an offer strip and three buttons, all placed in twips. Tables of
 * rows pair each control's name and position with a pointer to the KuaReading field it shows, so
 * the page builders are loops over those tables. Reading text reaches the screen through ShownWord
 * lookups, and labels are forced to plain text. The client area must be built before the tab order
 * is set and the name line is written, since both use widgets created there.
 */
#include "ui/DetailsWindow.h"

#include "platform/Platform.h"
#include "platform/WebLinks.h"
#include "reckoning/DirectionMap.h"
#include "reckoning/ElementPortrait.h"
#include "reckoning/KuaProfile.h"
#include "reckoning/KuaReading.h"
#include "reckoning/ProfilePictures.h"
#include "reckoning/Reckoning.h"
#include "ui/PictureBox.h"
#include "ui/TabControl.h"
#include "ui/TabPage.h"
#include "widgets/Colours.h"
#include "widgets/Controls.h"
#include "widgets/Fonts.h"
#include "widgets/LinkLabel.h"
#include "widgets/OfferStrip.h"
#include "widgets/QtText.h"
#include "widgets/ReadingWords.h"
#include "widgets/Twips.h"
#include "widgets/Wording.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

#include <array>
#include <optional>
#include <string>

namespace velmora {

namespace {

using namespace colours;

// The base font of the window and of every label whose style leaves the font as it is.
QFont WindowFont() {
    return Verdana(8.25);
}

// The bold variant, used for the tab row, the Save button and several frame captions and texts.
QFont BoldFont() {
    return Verdana(8.25, {.bold = true});
}

// The larger bold font, used for the captions of the outer page frames and of the Kua number
// frame.
QFont CaptionFont() {
    return Verdana(9.75, {.bold = true});
}

// Makes a fully opaque colour from the RGB triple of the reading or of the legend.
QColor ToColor(Rgb rgb) {
    return {rgb.red, rgb.green, rgb.blue};
}

// How a label takes its size: the box as laid out, wrapped within the box, sized to its text (a centred
// label about the box's centre line), or wrapped within the box's width with the
// height its text needs.
enum class Fit { Box, Wrapped, ToText, GrowsDown };

// Defaults for every field a call leaves out. A label styled with {} is black, in the window font,
// aligned top-left and placed exactly in its box.
struct LabelStyle {
    QFont font = WindowFont();
    QColor colour = Black;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    Fit fit = Fit::Box;
};

// Label is QLabel or a type built from (text, parent) that has QLabel's setters, as the tagline's
// LinkLabel does. The twip box is converted once, and the style's Fit then decides how it is used.
template <typename Label = QLabel>
Label* AddLabel(QWidget* parent, const QString& name, const QString& text, const QRect& twips,
                const LabelStyle& style) {
    auto* label = new Label(text, parent);
    label->setObjectName(name);
    // The name and the reading are data: never read as markup, whatever they hold.
    label->setTextFormat(Qt::PlainText);
    // The font is set before any sizing below, so FitToText and heightForWidth measure with the
    // final font.
    label->setFont(style.font);
    label->setAlignment(style.alignment);
    SetTextColour(label, style.colour);
    const QRect box = TwipsRect(twips.x(), twips.y(), twips.width(), twips.height());
    switch (style.fit) {
    case Fit::Box:
        label->setGeometry(box);
        break;
    case Fit::Wrapped:
        label->setWordWrap(true);
        label->setGeometry(box);
        break;
    case Fit::ToText:
        FitToText(label, box);
        break;
    case Fit::GrowsDown:
        label->setWordWrap(true);
        // Wrapping is switched on first, so the height is measured for text wrapped at the box
        // width. The box's own height is ignored, so long text extends below it.
        label->setGeometry(QRect(box.topLeft(), QSize(box.width(), label->heightForWidth(box.width()))));
        break;
    }
    return label;
}

// A frame with a caption and a border, on white unless told otherwise. Its font is the caption's,
// so every control inside sets a font of its own.
QGroupBox* AddFrame(QWidget* parent, const QString& name, const QString& caption, const QRect& twips,
                    const QFont& captionFont = WindowFont(), const QColor& captionColour = Black,
                    const QColor& background = White) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    frame->setFont(captionFont);
    SetTextColour(frame, captionColour);
    SetBackgroundColour(frame, background);
    PlaceTwips(frame, twips.x(), twips.y(), twips.width(), twips.height());
    return frame;
}

// A frame without border or caption; without a background of its own it shows its container's.
QFrame* AddPlainFrame(QWidget* parent, const QString& name, const QRect& twips,
                      const std::optional<QColor>& background = std::nullopt) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::NoFrame);
    if (background)
        SetBackgroundColour(frame, *background);
    PlaceTwips(frame, twips.x(), twips.y(), twips.width(), twips.height());
    return frame;
}

// The profile text that a picture stands for, or nothing when the stem is none of the list's.
template <std::size_t N>
std::optional<std::string_view> PictureKey(const std::array<PictureEntry, N>& list, const std::string& stem) {
    // Linear search: the first entry whose file equals the stem wins.
    for (const PictureEntry& entry : list) {
        if (entry.file == stem)
            return entry.key;
    }
    return std::nullopt;
}

template <std::size_t N>
PictureBox* AddPicture(QWidget* parent, const QString& name, const QRect& twips,
                       const std::array<PictureEntry, N>& list, ReadingWord kind, const std::string& stem,
                       const QString& description) {
    auto* picture = new PictureBox(parent);
    picture->setObjectName(name);
    PlaceTwips(picture, twips.x(), twips.y(), twips.width(), twips.height());
    // A stem missing from the list leaves the box without a picture. Otherwise the description's
    // %1 is filled with the shown word for the entry's key, as in "Colour %1".
    if (const auto key = PictureKey(list, stem))
        picture->setPicture(ToQString(stem), description.arg(ShownWord(kind, *key)));
    return picture;
}

// A colour line in the user's language: the wording of its prefix around the direction's colours.
QString ShownColourLine(std::string_view line) {
    // The wear prefix is tried before the avoid prefix, and the first one that starts the line
    // wins. The wording looked up is that prefix followed by %1, and the rest of the line is
    // looked up on its own as a colour list and put in its place. A line with neither prefix is
    // shown unchanged and untranslated.
    for (const std::string_view prefix : {ColoursToWearPrefix, ColoursToAvoidPrefix}) {
        if (line.starts_with(prefix))
            return ShownWord(ReadingWord::ColourLine, std::string(prefix) + "%1")
                .arg(ShownWord(ReadingWord::ColourList, line.substr(prefix.size())));
    }
    return ToQString(line);
}

// The element's portrait and its two sentences, each in the user's language.
QString ShownElementText(std::string_view text) {
    QStringList parts;
    // Each piece before a break is looked up on its own, and the break is skipped. Text without a
    // break gives one piece, and a trailing break gives a final empty piece that is looked up as
    // well. The pieces are rejoined with the same break.
    for (std::size_t end = text.find(ElementTextBreak); end != std::string_view::npos;
         end = text.find(ElementTextBreak)) {
        parts.append(ShownWord(ReadingWord::ElementText, text.substr(0, end)));
        text.remove_prefix(end + ElementTextBreak.size());
    }
    parts.append(ShownWord(ReadingWord::ElementText, text));
    return parts.join(ToQString(ElementTextBreak));
}

// One row of the directions page: the name, text and top of the caption label, the name and top of
// the read-only box (tops in twips within the frame), and the KuaReading field whose value the box
// shows.
struct DirectionRow {
    const char* label;
    const char* caption;
    int labelTop;
    const char* box;
    int boxTop;
    std::string KuaReading::*field;
};

// Row order sets each box's index in m_directionBoxes. The tab order finds boxes by field rather
// than by index, so reordering rows leaves it unchanged. Captions are only marked here and are
// translated by tr() in the same context when the page is built.
constexpr std::array<DirectionRow, 8> DirectionRows{{
    {"Label4", QT_TRANSLATE_NOOP("velmora::DetailsWindow", "Your Success (Sheng Chi) Direction"), 540, "txtSuccess",
     495, &KuaReading::success},
    {"Label2", QT_TRANSLATE_NOOP("velmora::DetailsWindow", "Your Health (Tien Yi) Direction"), 1050, "txtHealth", 1005,
     &KuaReading::health},
    {"Label6", QT_TRANSLATE_NOOP("velmora::DetailsWindow", "Your Romance (Nien Yin) Direction"), 1545,
     "txtRelationships", 1500, &KuaReading::relationships},
    {"Label7", QT_TRANSLATE_NOOP("velmora::DetailsWindow", "Your Personal Development (Fu Wei) Direction"), 2055,
     "txtPersonal", 2010, &KuaReading::personal},
    {"Label11", QT_TRANSLATE_NOOP("velmora::DetailsWindow", "Your Mishaps (Ho Hai) Direction"), 2550, "txtMishaps",
     2505, &KuaReading::mishaps},
    {"Label12", QT_TRANSLATE_NOOP("velmora::DetailsWindow", "Your Five Ghosts or Illness (Wu Gwei) Direction"), 3060,
     "txtFiveGhosts", 3015, &KuaReading::fiveGhosts},
    {"Label5", QT_TRANSLATE_NOOP("velmora::DetailsWindow", "Your Six Killings or Obstacle (Liu Sha) Direction"), 3555,
     "txtSixKillings", 3510, &KuaReading::sixKillings},
    {"Label8", QT_TRANSLATE_NOOP("velmora::DetailsWindow", "Your Worst or Total Loss (Chueh Ming) Direction"), 4065,
     "txtTotalLoss", 4020, &KuaReading::totalLoss},
}};

// Where each cell of the direction map sits in the map's panel: a compass rose, north at the top.
constexpr std::array<QPoint, DirectionMapCells> DirectionCellPlaces{
    {{120, 360}, {600, 360}, {1080, 360}, {120, 855}, {1080, 855}, {120, 1350}, {600, 1350}, {1080, 1350}, {600, 855}}};

// One legend entry below the map cells: an empty square filled with the colour, and a caption
// beside it.
struct LegendRow {
    const char* square;
    int squareTop;
    Rgb colour;
    const char* label;
    const char* caption;
    int captionTop;
};

constexpr std::array<LegendRow, 4> LegendRows{{
    {"Label22", 2040, SuccessHighlight, "Label26", QT_TRANSLATE_NOOP("velmora::DetailsWindow", "Success"), 2160},
    {"Label23", 2640, HealthHighlight, "Label27", QT_TRANSLATE_NOOP("velmora::DetailsWindow", "Health"), 2760},
    {"Label24", 3240, RelationshipsHighlight, "Label28", QT_TRANSLATE_NOOP("velmora::DetailsWindow", "Relationships"),
     3360},
    {"Label25", 3840, PersonalHighlight, "Label29", QT_TRANSLATE_NOOP("velmora::DetailsWindow", "Personal"), 3960},
}};

// One frame of the colours page: its name, caption and top, plus a label name, a top within the
// frame and a KuaReading field for each of the wear line and the avoid line.
struct ColourFrame {
    const char* frame;
    const char* caption;
    int top;
    const char* wearLabel;
    int wearTop;
    std::string KuaReading::*wear;
    const char* avoidLabel;
    int avoidTop;
    std::string KuaReading::*avoid;
};

constexpr std::array<ColourFrame, 4> ColourFrames{{
    {"Frame1", QT_TRANSLATE_NOOP("velmora::DetailsWindow", "Sheng Chi :- Success Direction"), 1560,
     "lblColourToWearSuccess", 360, &KuaReading::colourToWearSuccess, "lblColourToAvoidSuccess", 720,
     &KuaReading::colourToAvoidSuccess},
    {"Frame9", QT_TRANSLATE_NOOP("velmora::DetailsWindow", "Tien Yi :- Health Direction"), 2640,
     "lblColourToWearHealth", 330, &KuaReading::colourToWearHealth, "lblColourToAvoidHealth", 690,
     &KuaReading::colourToAvoidHealth},
    {"Frame10", QT_TRANSLATE_NOOP("velmora::DetailsWindow", "Nien Yin - Relationships Direction"), 3720,
     "lblColourToWearRelationships", 315, &KuaReading::colourToWearRelationships, "lblColourToAvoidRelationships", 675,
     &KuaReading::colourToAvoidRelationships},
    {"Frame11", QT_TRANSLATE_NOOP("velmora::DetailsWindow", "Fu Wei :- Personal Development"), 4800,
     "lblColourToWearPersonal", 360, &KuaReading::colourToWearPersonal, "lblColourToAvoidPersonal", 720,
     &KuaReading::colourToAvoidPersonal},
}};

} // namespace

// The reading is used only while the window is built. Nothing of it is kept except the widgets
// made from it.
DetailsWindow::DetailsWindow(Platform& platform, const KuaReading& reading, QWidget* parent)
    : QMainWindow(parent)
    , m_platform(platform) {
    setObjectName(QStringLiteral("frmFengShuiDetails"));
    // The window deletes itself after it closes, so goBack and closeEvent are the last of its own
    // code to run.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(WindowCaption());
    setFont(WindowFont());

    // buildClientArea creates m_tabs, the buttons, m_map and the direction boxes that
    // arrangeTabOrder chains, as well as lblName, which is read below; so this order is required.
    buildMenus();
    buildClientArea(reading);
    arrangeTabOrder();

    // Load handling: the name line, then the first page with the focus on the tab row.
    auto* name = findChild<QLabel*>(QStringLiteral("lblName"));
    // The line's wording with a placeholder, in the user's language, then the name.
    name->setText(ShownWord(ReadingWord::NameLine, NameLine(reading.sex, "%1")).arg(ToQString(reading.personName)));
    // The label was sized for the placeholder "Name" when it was built, so it is resized to the
    // size hint of its new text.
    name->resize(name->sizeHint());
    // Index 0 is the elements page, the first one added.
    m_tabs->setCurrentIndex(0);
    m_tabs->setFocus();

    // The window takes the size of its contents and cannot be resized. adjustSize applies that
    // size before centring, so CentreOnScreen works with the final size.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    UseLightPaletteOnDarkDesktop(this);
    CentreOnScreen(this);
}

void DetailsWindow::buildMenus() {
    // Takes a QWidget so the same helper can add to a menu or straight to the menu bar. Each
    // action is parented to where it is added.
    auto addAction = [](QWidget* menu, const QString& name, const QString& caption) {
        auto* action = new QAction(caption, menu);
        action->setObjectName(name);
        menu->addAction(action);
        return action;
    };
    auto addSeparator = [](QMenu* menu, const QString& name) { menu->addSeparator()->setObjectName(name); };

    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    // Both the menu and its menu-bar action get the name, so either one can be found by it.
    file->menuAction()->setObjectName(QStringLiteral("mnuFile"));
    // Shown as Save but named mnuPrint. Like the Save button, it emits reportRequested.
    QAction* print = addAction(file, QStringLiteral("mnuPrint"), tr("&Save"));
    QAction* back = addAction(file, QStringLiteral("mnuBack"), tr("&Back"));
    addSeparator(file, QStringLiteral("mnuFileSep1"));
    QAction* exit = addAction(file, QStringLiteral("mnuExit"), tr("E&xit"));

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    help->menuAction()->setObjectName(QStringLiteral("mnuHelp"));
    QAction* online = addAction(help, QStringLiteral("mnuOnline"), tr("&Online Help"));
    QAction* visit = addAction(help, QStringLiteral("mnuVisit"), tr("&Visit Us Online"));
    addSeparator(help, QStringLiteral("mnuHelpSep1"));
    QAction* update = addAction(help, QStringLiteral("mnuUpdate"), tr("Check for Software &Update"));
    addSeparator(help, QStringLiteral("mnuHelpSep2"));
    QAction* about = addAction(help, QStringLiteral("mnuAbout"), tr("&About Software"));

    QAction* donate = addAction(menuBar(), QStringLiteral("mnuDonate"), tr("&Donate"));
    QAction* makeMoney = addAction(menuBar(), QStringLiteral("mnuMakeMoney"), tr("Make Money &Online"));
    // Kept in the menu bar but switched off.
    makeMoney->setEnabled(false);

    connect(print, &QAction::triggered, this, &DetailsWindow::reportRequested);
    connect(back, &QAction::triggered, this, &DetailsWindow::goBack);
    // Exit goes through close(), so closeEvent reports it as closed by the user, unlike Back.
    connect(exit, &QAction::triggered, this, &DetailsWindow::close);
    connect(online, &QAction::triggered, this, [this] { OpenPage(m_platform, WebPage::Help); });
    connect(visit, &QAction::triggered, this, [this] { OpenPage(m_platform, WebPage::Home); });
    connect(update, &QAction::triggered, this, [this] { OpenPage(m_platform, WebPage::Download); });
    connect(about, &QAction::triggered, this, &DetailsWindow::aboutRequested);
    connect(donate, &QAction::triggered, this, [this] { OpenPage(m_platform, WebPage::Donate); });
    connect(makeMoney, &QAction::triggered, this, [this] { OpenPage(m_platform, WebPage::FullBrand); });
}

void DetailsWindow::buildClientArea(const KuaReading& reading) {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("clientArea"));
    SetClientTwips(client, 10035, 7635);
    setCentralWidget(client);

    // The band starts 240 twips left of the client area and is 10455 twips wide, more than the
    // client's 10035, so it covers the whole width with about 180 twips to spare on the right.
    QFrame* band = AddPlainFrame(client, QStringLiteral("Frame5"), {-240, 40, 10455, 375}, White);
    auto* tagline =
        AddLabel<LinkLabel>(band, QStringLiteral("Label14"), TaglineWithVisitInvitation(), {360, 60, 9840, 255},
                            {.font = Verdana(8.25, {.bold = true, .underline = true}),
                             .colour = Red,
                             .alignment = Qt::AlignHCenter | Qt::AlignTop});
    // Called once the bold, underlined font is set, so it works with the final font.
    ShrinkToFit(tagline);
    tagline->setAccessibleDescription(HomePageAddress());
    connect(tagline, &LinkLabel::clicked, this, [this] { OpenPage(m_platform, WebPage::Home); });

    m_tabs = new TabControl(TwipsToPixels(520), client);
    m_tabs->setObjectName(QStringLiteral("SSTab"));
    m_tabs->tabBar()->setFont(BoldFont());
    PlaceTwips(m_tabs, 120, 480, 9795, 6255);
    // Pages are added in index order: elements at 0, which the constructor selects, then
    // directions, then colours. Each page's controls go on its canvas.
    auto* elements = new TabPage(m_tabs);
    auto* directions = new TabPage(m_tabs);
    auto* colours = new TabPage(m_tabs);
    m_tabs->addTab(elements, tr("Feng Shui Elements"));
    m_tabs->addTab(directions, tr("Feng Shui Directions"));
    m_tabs->addTab(colours, tr("Feng Shui Personal Colors"));
    buildElementsPage(elements->canvas(), reading);
    buildDirectionsPage(directions->canvas(), reading);
    buildColoursPage(colours->canvas(), reading);

    // The co-branding offer lies over the full-branding one: only it is seen and clicked.
    new OfferStrip(m_platform, {120, 6765, 6345, 855}, {120, 165, 5985, 615}, OfferStrip::Front::CoBrand, client);

    // All three buttons share one top and one size; only the left edge and the font differ.
    auto addButton = [client](const QString& caption, const char* name, int left, const QFont& font) {
        QPushButton* button = MakeButton(caption, client, name);
        button->setFont(font);
        PlaceTwips(button, left, 6885, 1005, 345);
        return button;
    };
    m_cmdPrint = addButton(tr("&Save"), "cmdPrint", 6720, BoldFont());
    m_cmdExit = addButton(tr("E&xit"), "cmdExit", 7800, WindowFont());
    m_cmdBack = addButton(tr("&Back"), "cmdBack", 8910, WindowFont());
    connect(m_cmdPrint, &QPushButton::clicked, this, &DetailsWindow::reportRequested);
    connect(m_cmdExit, &QPushButton::clicked, this, &DetailsWindow::close);
    connect(m_cmdBack, &QPushButton::clicked, this, &DetailsWindow::goBack);
}

void DetailsWindow::buildElementsPage(QWidget* page, const KuaReading& reading) {
    QGroupBox* details = AddFrame(page, QStringLiteral("fraStarUserDetails"), tr(" Feng Shui Kua Number "),
                                  {120, 480, 9555, 5685}, CaptionFont());
    AddLabel(details, QStringLiteral("Label32"),
             tr("Kua or Gua Number calculated according to the Eight Mansions School of Feng Shui helps one attain "
                "prosperity and everlasting success. It is calculated on basis of your birth and gender details."),
             {240, 360, 9255, 585}, {.font = BoldFont(), .fit = Fit::Wrapped});

    QGroupBox* number = AddFrame(details, QStringLiteral("Frame3"), tr("Your Kua Number is: "), {240, 960, 3495, 1455},
                                 CaptionFont(), Black, LightBlue);
    AddLabel(
        number, QStringLiteral("lblFengShuiKuaNo"), ToQString(reading.kuaNumber), {1550, 450, 405, 675},
        {.font = Verdana(27.75, {.bold = true}), .alignment = Qt::AlignHCenter | Qt::AlignTop, .fit = Fit::ToText});

    // Shared by the colour, trigram and group names: bold, maroon, centred and sized to their
    // text.
    const LabelStyle profileStyle{.font = Verdana(11.25, {.bold = true}),
                                  .colour = Maroon,
                                  .alignment = Qt::AlignHCenter | Qt::AlignTop,
                                  .fit = Fit::ToText};
    QGroupBox* colour =
        AddFrame(details, QStringLiteral("Frame6"), tr("Your Color Is:"), {3780, 960, 2775, 1455}, BoldFont());
    AddLabel(colour, QStringLiteral("lblFengShuiColour"), ShownWord(ReadingWord::Colour, reading.colour),
             {240, 600, 1125, 270}, profileStyle);
    // imgColour and imgTrigram use the same box within their frames. Each stays empty when the
    // reading's picture stem is not in its list.
    AddPicture(colour, QStringLiteral("imgColour"), {1560, 240, 1005, 1005}, ColourPictures, ReadingWord::Colour,
               reading.colourPicture, tr("Colour %1"));

    QGroupBox* trigram =
        AddFrame(details, QStringLiteral("Frame7"), tr("Your Trigram is: "), {6600, 960, 2775, 1455}, BoldFont());
    AddPicture(trigram, QStringLiteral("imgTrigram"), {1560, 240, 1005, 1005}, TrigramPictures, ReadingWord::Trigram,
               reading.trigramPicture, tr("Trigram %1"));
    AddLabel(trigram, QStringLiteral("lblFengShuiTrigram"), ShownWord(ReadingWord::Trigram, reading.trigram),
             {240, 600, 1125, 270}, profileStyle);

    // Written by the load handling.
    AddLabel(details, QStringLiteral("lblName"), tr("Name"), {240, 2160, 555, 195},
             {.font = BoldFont(), .fit = Fit::ToText});

    QGroupBox* element =
        AddFrame(details, QStringLiteral("Frame4"), tr("Your Element is: "), {240, 2400, 9135, 3135}, BoldFont());
    AddPicture(element, QStringLiteral("imgElement"), {120, 240, 1005, 1005}, ElementPictures, ReadingWord::Element,
               reading.elementPicture, tr("Element %1"));
    AddLabel(element, QStringLiteral("lblFengShuiElement"), ShownWord(ReadingWord::Element, reading.element),
             {1200, 240, 1695, 375}, {.font = Verdana(12, {.bold = true}), .colour = Blue});

    // White on the white element frame; painting it would hide that frame's border where they meet.
    QFrame* group = AddPlainFrame(element, QStringLiteral("Frame2"), {6720, 120, 2295, 1095});
    AddLabel(group, QStringLiteral("Label15"), tr("Your are a"), {600, 120, 900, 195},
             {.colour = Blue, .fit = Fit::ToText});
    AddLabel(group, QStringLiteral("lblFengShuiGroup"), ShownWord(ReadingWord::Group, reading.group),
             {240, 360, 1800, 270}, profileStyle);
    AddLabel(group, QStringLiteral("Label33"), tr("Group Person"), {480, 720, 1170, 195},
             {.colour = Blue, .fit = Fit::ToText});

    // The description grows down from the top of its box, so long text can run past the 1755-twip
    // height given here.
    AddLabel(element, QStringLiteral("lblElementDesc"), ShownElementText(reading.elementDescription),
             {120, 1320, 8895, 1755}, {.fit = Fit::GrowsDown});
}

void DetailsWindow::buildDirectionsPage(QWidget* page, const KuaReading& reading) {
    // A frame without a caption. The intro text inside it starts at the frame's left edge.
    QGroupBox* intro = AddFrame(page, QStringLiteral("Frame8"), QString(), {120, 480, 9495, 855});
    AddLabel(intro, QStringLiteral("Label30"),
             tr("The first four Auspicious Directions are good for prosperity and should be used while you work, sit "
                "or sleep. The last four Inauspicious Directions should be avoided while you work, sit or sleep as it "
                "may create problems in your life and may be used as storerooms, and bathrooms."),
             {0, 120, 9495, 705}, {.font = BoldFont(), .fit = Fit::Wrapped});

    QGroupBox* rows = AddFrame(page, QStringLiteral("fraStarUserSignDetails"), tr(" Feng Shui Directions"),
                               {120, 1440, 7035, 4635}, CaptionFont());
    // Looped by index so that each box lands at the same index of m_directionBoxes as its row,
    // which arrangeTabOrder depends on.
    for (std::size_t index = 0; index < DirectionRows.size(); ++index) {
        const DirectionRow& row = DirectionRows.at(index);
        QLabel* caption = AddLabel(rows, QLatin1String(row.label), tr(row.caption), {150, row.labelTop, 4000, 195},
                                   {.colour = Blue, .fit = Fit::ToText});
        // The box shows the shown word for the direction held in the row's field of the reading.
        auto* box = new QLineEdit(ShownWord(ReadingWord::Direction, reading.*row.field), rows);
        // Screen readers announce the box by its row's caption.
        caption->setBuddy(box);
        box->setObjectName(QLatin1String(row.box));
        box->setFont(WindowFont());
        box->setReadOnly(true);
        // With the cursor at 0, text longer than the box is shown from its start.
        box->setCursorPosition(0);
        PlaceTwips(box, 4530, row.boxTop, 2415, 285);
        m_directionBoxes.at(index) = box;
    }

    auto* map = new QFrame(page);
    m_map = map;
    map->setObjectName(QStringLiteral("Picture1"));
    // Tab-only focus lets keyboard users reach the map and hear its accessible name, while
    // clicking it does not take the focus.
    map->setFocusPolicy(Qt::TabFocus);
    map->setAccessibleName(tr("Good Direction Map"));
    SetBackgroundColour(map, Black);
    PlaceTwips(map, 7320, 1560, 2235, 4500);
    AddLabel(map, QStringLiteral("Label20"), tr("Good Direction Map"), {120, 0, 1695, 255}, {.colour = Silver});
    // Cell i takes its place from DirectionCellPlaces, its caption from DirectionMapCaptions and
    // its colour from reading.directionMap, all indexed alike. For example, cells 0 to 2 form the
    // top row at x 120, 600 and 1080, and cell 8 at (600, 855) is the middle of the grid.
    for (int index = 0; index < DirectionMapCells; ++index) {
        const QPoint place = DirectionCellPlaces.at(static_cast<std::size_t>(index));
        const auto caption = DirectionMapCaptions.at(static_cast<std::size_t>(index));
        QLabel* cell =
            AddLabel(map, QStringLiteral("lblDirection_%1").arg(index), ShownWord(ReadingWord::MapCaption, caption),
                     {place.x(), place.y(), 495, 495}, {.alignment = Qt::AlignHCenter | Qt::AlignTop});
        SetBackgroundColour(cell, ToColor(reading.directionMap.at(static_cast<std::size_t>(index))));
    }
    for (const LegendRow& row : LegendRows) {
        // The square is an empty label whose only content is its background colour.
        QLabel* square = AddLabel(map, QLatin1String(row.square), QString(), {120, row.squareTop, 495, 495}, {});
        SetBackgroundColour(square, ToColor(row.colour));
        // White text, so the caption shows on the map's black background.
        AddLabel(map, QLatin1String(row.label), tr(row.caption), {720, row.captionTop, 1215, 255},
                 {.font = BoldFont(), .colour = White, .fit = Fit::ToText});
    }
}

void DetailsWindow::buildColoursPage(QWidget* page, const KuaReading& reading) {
    QGroupBox* intro = AddFrame(page, QStringLiteral("Frame12"), QString(), {120, 720, 9495, 855});
    AddLabel(intro, QStringLiteral("Label31"),
             tr("Personal colors can have a positive effect on your performance and energy. Use the different colors "
                "for Success, Health, Relationships and Personal Developments to see the desired effects and avoid "
                "the unlucky colors to prevent bad luck."),
             {40, 120, 9360, 585}, {.font = BoldFont(), .fit = Fit::Wrapped});

    for (const ColourFrame& row : ColourFrames) {
        // Each frame's caption is blue in the window font, on the default white background.
        QGroupBox* frame =
            AddFrame(page, QLatin1String(row.frame), tr(row.caption), {120, row.top, 9495, 1095}, WindowFont(), Blue);
        // The wear and avoid lines share a left edge and differ only in their top. ToText replaces
        // the 660-twip width with the width of the text.
        AddLabel(frame, QLatin1String(row.wearLabel), ShownColourLine(reading.*row.wear), {240, row.wearTop, 660, 195},
                 {.fit = Fit::ToText});
        AddLabel(frame, QLatin1String(row.avoidLabel), ShownColourLine(reading.*row.avoid),
                 {240, row.avoidTop, 660, 195}, {.fit = Fit::ToText});
    }
}

void DetailsWindow::arrangeTabOrder() {
    // Finds the box shown for a field through its row index in DirectionRows. A field with no row
    // gives nullptr.
    const auto box = [this](std::string KuaReading::*field) -> QWidget* {
        for (std::size_t index = 0; index < DirectionRows.size(); ++index) {
            if (DirectionRows.at(index).field == field)
                return m_directionBoxes.at(index);
        }
        return nullptr;
    };
    // The tab row first, then the buttons, the map and the direction boxes; the map and the boxes
    // take the focus only while their page shows.
    SetFocusChain({m_tabs->tabBar(), m_cmdBack, m_cmdExit, m_map, m_cmdPrint, box(&KuaReading::sixKillings),
                   box(&KuaReading::totalLoss), box(&KuaReading::fiveGhosts), box(&KuaReading::mishaps),
                   box(&KuaReading::personal), box(&KuaReading::relationships), box(&KuaReading::health),
                   box(&KuaReading::success)});
}

// backRequested is emitted before the close, so receivers on direct connections run while the
// window still exists. The flag then stops closeEvent from also reporting closedByUser.
void DetailsWindow::goBack() {
    emit backRequested();
    m_closingForBack = true;
    close();
}

void DetailsWindow::closeEvent(QCloseEvent* event) {
    // closedByUser is emitted at most once and never for a Back close. Every close event is
    // accepted, so the window always closes and is then deleted.
    if (!m_closingForBack && !m_closeReported) {
        m_closeReported = true;
        emit closedByUser();
    }
    event->accept();
}

} // namespace velmora
