/*
 * Builds the exit screen in three areas, with every control placed in twips. The first area has an
 * appeal chosen by the platform's random draw, a link styled as a check box and the Exit button.
 * The second is a navy frame linking to the family page, and the third is the refer-a-friend form.
 * All five form boxes share one event filter: it swaps each box's placeholder in and out as the
 * focus moves, and it refuses typed spaces in the e-mail boxes. submit passes the boxes' text to
 * SubmitReferral, then either shows the refusal it returns or opens the address it returns.
 * closeEvent reports the close only once.
 */
#include "ui/ExitScreen.h"

#include "platform/Platform.h"
#include "platform/WebLinks.h"
#include "ui/FriendReferral.h"
#include "ui/ProgramIcon.h"
#include "ui/SupportMessages.h"
#include "widgets/Colours.h"
#include "widgets/Controls.h"
#include "widgets/Fonts.h"
#include "widgets/LinkLabel.h"
#include "widgets/Twips.h"
#include "widgets/Wording.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace velmora {

namespace {

using namespace colours;

// Creates a captioned group box at a rectangle given as x, y, width and height in twips, with a
// bold caption.
QGroupBox* AddFrame(QWidget* parent, const char* name, const QString& caption, const QRect& twips) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QLatin1String(name));
    PlaceTwips(frame, twips.x(), twips.y(), twips.width(), twips.height());
    frame->setFont(Verdana(9.75, {.bold = true}));
    // Only the frame's own colours: the boxes and buttons inside keep their usual ones.
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, Navy);
    palette.setColor(QPalette::WindowText, White);
    frame->setPalette(palette);
    // Without auto-fill, the navy Window colour set above would not be painted behind the frame's
    // children.
    frame->setAutoFillBackground(true);
    return frame;
}

// Every form box has the same 3375 by 285 twip size; only its corner and font differ.
QLineEdit* AddTextBox(QWidget* frame, const char* name, const QString& text, int left, int top, const QFont& font) {
    auto* box = new QLineEdit(text, frame);
    box->setObjectName(QLatin1String(name));
    box->setFont(font);
    PlaceTwips(box, left, top, 3375, 285);
    return box;
}

// A focus change inside the program, as opposed to the window losing or regaining activation
// (a message box opening over it, the user switching programs).
bool IsFocusMoveWithinWindow(const QEvent* event) {
    // Filtering out activation and popup reasons means a box keeps its text when a refusal message
    // box opens over the screen and later closes.
    const auto reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace

// A fixed-size top-level window with only a title, system menu and close box, kept above other
// windows.
ExitScreen::ExitScreen(Platform& platform, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
    , m_platform(platform) {
    setObjectName(QStringLiteral("frmExitScreen"));
    // The screen deletes itself once closed, so any pointer still held to it dangles after
    // closedByUser.
    setAttribute(Qt::WA_DeleteOnClose);
    // Topmost, but the user keeps working where the focus was.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(WindowCaption());
    setFont(MsSansSerif(8.25));
    SetBackgroundColour(this, White);
    SetClientTwips(this, 11115, 4725);

    // The builders must run before arrangeTabOrder, which chains and focuses the controls they
    // create.
    buildSupportArea();
    buildSoftwareFamilyFrame();
    buildReferralFrame();
    arrangeTabOrder();
    // The window is centred only after SetClientTwips has fixed its size, so the final size is
    // what gets centred.
    UseLightPaletteOnDarkDesktop(this);
    CentreOnScreen(this);
}

void ExitScreen::buildSupportArea() {
    auto* picture1 = new ProgramIcon(this);
    picture1->setObjectName(QStringLiteral("Picture1"));
    PlaceTwips(picture1, 360, 120, 540, 540);

    auto* label1 = new QLabel(WindowCaption(), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setTextFormat(Qt::PlainText);
    label1->setFont(MsSansSerif(18));
    // The caption label takes the size of its text; only its top-left corner is given in twips,
    // with zero width and height.
    label1->move(TwipsRect(1080, 240, 0, 0).topLeft());
    label1->adjustSize();

    // The message is chosen afresh each time the screen is loaded.
    m_platform.seedRandomFromTimer();
    // SupportMessageIndex maps the draw to an index from 0 to 3; for example, a draw of 0.6 gives
    // 2.4, so message 2.
    m_label2 = new QLabel(SupportMessage(SupportMessageIndex(m_platform.nextRandom())), this);
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_label2->setTextFormat(Qt::PlainText);
    m_label2->setFont(Verdana(9.75, {.bold = true}));
    m_label2->setWordWrap(true);
    m_label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceTwips(m_label2, 120, 840, 6975, 1095);

    m_check1 = new QCheckBox(VisitInvitation(), this);
    m_check1->setObjectName(QStringLiteral("Check1"));
    SetTextColour(m_check1, MediumBlue);
    m_check1->setCursor(Qt::PointingHandCursor);
    // The description carries the home page address, so a screen reader can announce where the box
    // leads.
    m_check1->setAccessibleDescription(HomePageAddress());
    PlaceTwips(m_check1, 30, 2040, 7185, 555);
    // Connected to clicked, not toggled: clicked fires only on user action, so the
    // setChecked(false) in the handler does not call it again.
    connect(m_check1, &QCheckBox::clicked, this, &ExitScreen::onCheck1Clicked);

    m_cmdClose = MakeButton(tr("E&xit"), this, "cmdClose");
    PlaceTwips(m_cmdClose, 6000, 2760, 1245, 375);
    // Exit goes through close(), so it takes the same path as the close box: closeEvent first,
    // then deletion.
    connect(m_cmdClose, &QPushButton::clicked, this, &QWidget::close);
}

void ExitScreen::buildSoftwareFamilyFrame() {
    QGroupBox* frame6 = AddFrame(this, "Frame6", tr("Download Orvessa"), {7320, 120, 3735, 4575});

    auto* label3 = new QLabel(tr("Orvessa is our family of small desktop programs for everyday life: Feng Shui, "
                                 "astrology, numerology, calendars and more. Each one is quick to learn, light on "
                                 "your computer and free to download.\n\nIf Velmora was useful to you, you will "
                                 "feel at home in the others too. Have a look at the whole family and pick the "
                                 "ones you like."),
                              frame6);
    label3->setObjectName(QStringLiteral("Label3"));
    label3->setTextFormat(Qt::PlainText);
    label3->setFont(Verdana(9));
    SetTextColour(label3, White);
    label3->setWordWrap(true);
    label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceTwips(label3, 120, 360, 3495, 3855);

    auto* lblGoToHome = new LinkLabel(tr("Click Here To Visit Orvessa"), frame6);
    lblGoToHome->setObjectName(QStringLiteral("lblGoToHome"));
    lblGoToHome->setFont(Verdana(9, {.bold = true, .underline = true}));
    SetTextColour(lblGoToHome, Yellow);
    // Like the caption label, the link sizes itself to its text; only its corner is set in twips.
    lblGoToHome->move(TwipsRect(75, 4250, 0, 0).topLeft());
    lblGoToHome->adjustSize();
    lblGoToHome->setAccessibleDescription(SoftwareFamilyPageAddress());
    // The click opens the family page through the platform, the same way the check box opens the
    // home page.
    connect(lblGoToHome, &LinkLabel::clicked, this, [this] { OpenPage(m_platform, WebPage::SoftwareFamily); });
}

void ExitScreen::buildReferralFrame() {
    QGroupBox* frame2 = AddFrame(this, "Frame2", tr("Refer A Friend"), {120, 3240, 7065, 1455});
    // The boxes take the window's own font explicitly, because otherwise they would inherit the
    // frame's bold Verdana.
    const QFont boxFont = font();

    // Each box starts out holding its placeholder as real text, which the event filter clears when
    // the box gains the focus.
    m_txtName = AddTextBox(frame2, "txtName", referral::NamePlaceholder(), 85, 360, boxFont);
    m_txtEmail = AddTextBox(frame2, "txtEmail", referral::EmailPlaceholder(), 3600, 360, boxFont);
    m_txtFriendName = AddTextBox(frame2, "txtFriendName", referral::FriendNamePlaceholder(), 85, 720, boxFont);
    m_txtFriendEmail = AddTextBox(frame2, "txtFriendEmail", referral::FriendEmailPlaceholder(), 3600, 720, boxFont);

    m_cmdSubmit = MakeButton(tr("Refer A Friend &Now"), frame2, "cmdSubmit");
    m_cmdSubmit->setFont(Verdana(8.25, {.bold = true}));
    PlaceTwips(m_cmdSubmit, 1920, 1080, 3375, 285);
    // submit reads the form only when clicked, so the boxes can change freely until then.
    connect(m_cmdSubmit, &QPushButton::clicked, this, &ExitScreen::submit);

    // Laid out below the frame's visible area: the message goes out as it stands unless the
    // user tabs into the box and types.
    m_txtMessage = new QPlainTextEdit(frame2);
    m_txtMessage->setObjectName(QStringLiteral("txtMessage"));
    m_txtMessage->setFont(boxFont);
    // Tab leaves the message box instead of typing a tab character, so the box stays in the focus
    // chain like the line boxes.
    m_txtMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txtMessage->setTabChangesFocus(true);
    PlaceTwips(m_txtMessage, 4800, 3600, 1815, 495);
    // setBoxText turns the CR LF into a plain line break. boxText reads it back as the placeholder
    // plus CR LF, and TrimBlanks strips only spaces, so TextOnFocusIn never matches it.
    setBoxText(m_txtMessage, referral::InitialMessage());

    // The boxes have no captions, and their placeholder texts vanish while the user types: the
    // placeholders name them for screen readers.
    m_txtName->setAccessibleName(referral::NamePlaceholder());
    m_txtEmail->setAccessibleName(referral::EmailPlaceholder());
    m_txtFriendName->setAccessibleName(referral::FriendNamePlaceholder());
    m_txtFriendEmail->setAccessibleName(referral::FriendEmailPlaceholder());
    m_txtMessage->setAccessibleName(referral::MessagePlaceholder());

    // eventFilter tells the five boxes apart by pointer, through placeholderOf and boxText.
    for (QWidget* box :
         {static_cast<QWidget*>(m_txtName), static_cast<QWidget*>(m_txtEmail), static_cast<QWidget*>(m_txtFriendName),
          static_cast<QWidget*>(m_txtFriendEmail), static_cast<QWidget*>(m_txtMessage)})
        box->installEventFilter(this);
}

// The chain differs from the layout: Submit comes between the name and e-mail boxes, and the
// friend's e-mail box comes before the friend's name. Exit holds the focus first, so every box
// still shows its placeholder when the screen appears.
void ExitScreen::arrangeTabOrder() {
    // The picture box takes no focus here: there is nothing to do on it with the keyboard.
    SetFocusChain(
        {m_cmdClose, m_check1, m_txtName, m_cmdSubmit, m_txtEmail, m_txtFriendEmail, m_txtFriendName, m_txtMessage});
    m_cmdClose->setFocus();
}

// Built in ReferralForm's field order (name, e-mail, message, friend's name, friend's e-mail), not
// in the order the boxes are laid out.
ReferralForm ExitScreen::form() const {
    return {boxText(m_txtName), boxText(m_txtEmail), boxText(m_txtMessage), boxText(m_txtFriendName),
            boxText(m_txtFriendEmail)};
}

void ExitScreen::onCheck1Clicked(bool checked) {
    // The box is a link that looks like a check box: it never stays ticked.
    if (!checked)
        return;
    m_check1->setChecked(false);
    OpenPage(m_platform, WebPage::Home);
}

void ExitScreen::submit() {
    // SubmitReferral trims the entries and checks them; a non-empty refusal stops the submission
    // with a stop message.
    const ReferralOutcome outcome = SubmitReferral(form());
    if (!outcome.refusal.isEmpty()) {
        m_platform.showMessage(this, outcome.refusal, MessageIcon::Stop);
        return;
    }
    m_platform.openUrl(outcome.address);
}

// Any box not matched above gets the message placeholder; among the filtered boxes that can only
// be the message box.
QString ExitScreen::placeholderOf(QObject* box) const {
    if (box == m_txtName)
        return referral::NamePlaceholder();
    if (box == m_txtEmail)
        return referral::EmailPlaceholder();
    if (box == m_txtFriendName)
        return referral::FriendNamePlaceholder();
    if (box == m_txtFriendEmail)
        return referral::FriendEmailPlaceholder();
    return referral::MessagePlaceholder();
}

// Any box other than the message box is treated as a QLineEdit, which all four other filtered
// boxes are.
QString ExitScreen::boxText(QObject* box) const {
    if (box == m_txtMessage) {
        // A multi-line box breaks its lines with CR LF.
        QString text = m_txtMessage->toPlainText();
        text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        return text;
    }
    return static_cast<QLineEdit*>(box)->text();
}

void ExitScreen::setBoxText(QObject* box, const QString& text) {
    if (box == m_txtMessage) {
        QString plain = text;
        // This is the inverse of boxText, so text written with CR LF throughout reads back
        // unchanged.
        plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        m_txtMessage->setPlainText(plain);
        return;
    }
    static_cast<QLineEdit*>(box)->setText(text);
}

// For example, focusing the name box while it reads its placeholder empties it. Leaving it with
// only spaces puts the placeholder back.
bool ExitScreen::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        if (!IsFocusMoveWithinWindow(event))
            break;
        const QString text = boxText(watched);
        const QString placeholder = placeholderOf(watched);
        const QString replaced =
            event->type() == QEvent::FocusIn ? TextOnFocusIn(text, placeholder) : TextOnFocusOut(text, placeholder);
        // The text is written only when it differs, so a box that keeps its text is not reset.
        if (replaced != text)
            setBoxText(watched, replaced);
        break;
    }
    case QEvent::KeyPress:
        // Only the two e-mail boxes are checked; a press of the space bar carries a single space
        // as its text.
        if ((watched == m_txtEmail || watched == m_txtFriendEmail) &&
            IsRefusedEmailKey(static_cast<QKeyEvent*>(event)->text())) {
            auto* box = static_cast<QLineEdit*>(watched);
            // The message box takes the focus with an activation reason, which the focus branch
            // above ignores, so the e-mail box's text stays as it is.
            m_platform.showMessage(this, referral::BlankRefusal(), MessageIcon::Stop);
            box->setFocus(Qt::OtherFocusReason);
            // Returning true swallows the key, so the space never reaches the box.
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Every close is accepted. m_closeReported limits closedByUser to one emission even if more than
// one close event arrives.
void ExitScreen::closeEvent(QCloseEvent* event) {
    event->accept();
    if (m_closeReported)
        return;
    m_closeReported = true;
    emit closedByUser();
}

} // namespace velmora
