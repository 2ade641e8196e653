/*
 * Builds the modal About dialog in its constructor: the program icon, a caption, two texts, two
 * links that open web pages through Platform, a separator line and an OK button. Every control is
 * placed by twip coordinates, and two local helpers set the common parts of plain-text labels and
 * underlined blue links.
 */
#include "ui/AboutWindow.h"

#include "platform/WebLinks.h"
#include "ui/ProgramIcon.h"
#include "widgets/Colours.h"
#include "widgets/Fonts.h"
#include "widgets/LinkLabel.h"
#include "widgets/Twips.h"
#include "widgets/Wording.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace velmora {

namespace {

// The text is shown as plain text and never as markup. The box's x, y, width and height are given
// in twips.
QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, const QRect& twips) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    PlaceTwips(label, twips.x(), twips.y(), twips.width(), twips.height());
    return label;
}

// Only the top-left corner comes from twips. adjustSize then sizes the link to its underlined
// text, so no width or height is passed.
LinkLabel* AddLink(QWidget* parent, const char* name, const QString& text, int left, int top) {
    auto* link = new LinkLabel(text, parent);
    link->setObjectName(QLatin1String(name));
    link->setFont(Verdana(8.25, {.underline = true}));
    SetTextColour(link, colours::Blue);
    link->move(TwipsRect(left, top, 0, 0).topLeft());
    link->adjustSize();
    return link;
}

} // namespace

AboutWindow::AboutWindow(Platform& platform, QWidget* parent)
    : QDialog(parent)
    , m_platform(platform) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(WindowCaption());
    // CustomizeWindowHint keeps only the title-bar parts listed here: the title, the system menu
    // and the close button, with no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFont(Verdana(8.25));
    SetClientTwips(this, 6060, 4005);

    auto* picIcon = new ProgramIcon(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    PlaceTwips(picIcon, 120, 150, 480, 480);

    QLabel* label2 = AddLabel(this, "Label2", WindowCaption(), {780, 390, 3510, 240});
    label2->setFont(Verdana(9.75, {.bold = true}));
    // The label is sized to its bold text after the font is set, so the 3510-twip width of its box
    // no longer applies.
    label2->adjustSize();

    QLabel* label1 = AddLabel(
        this, "Label1",
        tr("Velmora Software has been calculated according to the Eight Mansions School of Feng Shui and helps one "
           "attain prosperity and everlasting success. It makes us realize the auspicious directions and areas where "
           "we should work to attain everlasting happiness. The personal colors enhance our performance and make us "
           "feel positive about ourselves in work, love, health and success."),
        {120, 720, 5745, 1575});
    label1->setWordWrap(true);
    label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    //: %1 is the address of the home page
    LinkLabel* lblHomePage =
        AddLink(this, "lblHomePage", tr("Click here to visit %1").arg(HomePageAddress()), 1935, 2280);
    // Screen readers also get the bare address, apart from the sentence that embeds it.
    lblHomePage->setAccessibleDescription(HomePageAddress());
    connect(lblHomePage, &LinkLabel::clicked, this, [this] { OpenPage(m_platform, WebPage::Home); });

    QLabel* label3 = AddLabel(this, "Label3",
                              tr("Home Business Opportunity. Start your own Internet business and make money "
                                 "online. Get this software fully branded for your website."),
                              {120, 2640, 5745, 555});
    label3->setFont(Verdana(8.25, {.bold = true}));
    label3->setWordWrap(true);
    label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ShrinkToFit(label3);

    LinkLabel* lblCoBrand = AddLink(this, "lblCoBrand", tr("Click here for more details"), 3690, 3180);
    lblCoBrand->setAccessibleDescription(FullBrandPageAddress());
    // The link sits under the full-branding text, so it opens that offer's page.
    connect(lblCoBrand, &LinkLabel::clicked, this, [this] { OpenPage(m_platform, WebPage::FullBrand); });

    auto* line2 = new QFrame(this);
    line2->setObjectName(QStringLiteral("Line2"));
    line2->setFrameShape(QFrame::HLine);
    line2->setFrameShadow(QFrame::Sunken);
    // The line runs from 60 twips left of the client area to 6090 twips, past the 6060-twip width,
    // so it spans edge to edge. It is 2 pixels high and starts one pixel above the 3510-twip mark.
    line2->setGeometry(TwipsToPixels(-60), TwipsToPixels(3510) - 1, TwipsToPixels(6090 + 60), 2);

    auto* cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    PlaceTwips(cmdOK, 4650, 3600, 1260, 345);
    cmdOK->setDefault(true);
    // Esc closes a dialog by itself; the OK button is its cancel button as well.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    // OK starts with the focus, so Enter or Space acts on it at once.
    cmdOK->setFocus();

    UseLightPaletteOnDarkDesktop(this);
    // The dialog is centred last, once SetClientTwips has fixed its size.
    CentreOnScreen(this);
}

} // namespace velmora
