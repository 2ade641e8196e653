#include "report/ReportWindow.h"

#include "platform/Platform.h"
#include "reckoning/KuaReading.h"
#include "report/ReadingFileCommands.h"
#include "report/ReportDocument.h"
#include "report/UrlDetection.h"
#include "widgets/Colours.h"
#include "widgets/Controls.h"
#include "widgets/Fonts.h"
#include "widgets/ForumHeader.h"
#include "widgets/OfferStrip.h"
#include "widgets/Twips.h"
#include "widgets/Wording.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTextCursor>

#include <algorithm>

namespace velmora {

ReportWindow::ReportWindow(Platform& platform, const KuaReading& reading, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_platform(platform)
    , m_reading(reading) {
    setObjectName(QStringLiteral("frmSave"));
    setWindowTitle(WindowCaption());
    setModal(true);
    setFont(Verdana(8.25));
    SetClientTwips(this, 7725, 7800);

    buildReportBox(buildHeader());
    buildButtons();
    buildOfferFrame();
    SetFocusChain({m_richText, m_cmdPrint, m_cmdSave});
    m_richText->setFocus();

    EnableUrlDetection(m_platform, *m_richText);
    RenderReport(*m_richText->document(), ComposeReport(m_reading));
    m_richText->moveCursor(QTextCursor::Start);
    // Composing changed the report's text, which empties the clipboard like any later change.
    clearClipboard();
    connect(m_richText, &QTextEdit::textChanged, this, &ReportWindow::clearClipboard);

    UseLightPaletteOnDarkDesktop(this);
    CentreOnScreen(this);
}

int ReportWindow::buildHeader() {
    return AddForumHeader(m_platform, this, {1747, 0}, {1867, 180}, "Label1");
}

void ReportWindow::buildReportBox(int headerBottom) {
    m_richText = new QTextBrowser(this);
    m_richText->setObjectName(QStringLiteral("RTB"));
    m_richText->setAccessibleName(tr("Report"));
    m_richText->setFont(Verdana(ReportFontPoints));
    // Below the header, which a taller font (Chinese) makes a little taller than laid out; the report
    // keeps its foot.
    QRect box = TwipsRect(30, 390, 7665, 6135);
    box.setTop(std::max(box.top(), headerBottom));
    m_richText->setGeometry(box);
    // Links open on the press (UrlDetection), never by the browser's own navigation on release.
    m_richText->setOpenLinks(false);
    m_richText->setOpenExternalLinks(false);
    m_richText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard |
                                        Qt::LinksAccessibleByMouse);
    m_richText->setTabChangesFocus(true);
    m_richText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_richText->viewport()->setMouseTracking(true);
    m_richText->viewport()->installEventFilter(this);
}

void ReportWindow::buildButtons() {
    m_cmdPrint = MakeButton(tr("&Print"), this, "cmdPrint");
    PlaceTwips(m_cmdPrint, 6555, 6570, 1125, 345);
    connect(m_cmdPrint, &QPushButton::clicked, this, &ReportWindow::print);

    m_cmdSave = MakeButton(tr("&Save"), this, "cmdSave");
    m_cmdSave->setFont(MsSansSerif(8.25));
    PlaceTwips(m_cmdSave, 5400, 6570, 1125, 345);
    connect(m_cmdSave, &QPushButton::clicked, this, &ReportWindow::save);
}

void ReportWindow::buildOfferFrame() {
    // The co-branding offer lies over the full-branding one: only it is seen and clicked.
    new OfferStrip(m_platform, {30, 6950, 7665, 855}, {120, 165, 7425, 615}, OfferStrip::Front::CoBrand, this);
}

void ReportWindow::done(int result) {
    DisableUrlDetection(*m_richText);
    QDialog::done(result);
}

bool ReportWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_richText->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            clearClipboard();
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ReportWindow::print() {
    // The whole report, also when part of it is selected.
    QTextCursor cursor = m_richText->textCursor();
    cursor.clearSelection();
    m_richText->setTextCursor(cursor);
    // Without a default printer nothing is printed and nothing is said.
    m_platform.printDocument(*m_richText->document());
}

void ReportWindow::save() {
    SaveReadingFile(m_platform, m_reading, this);
}

void ReportWindow::clearClipboard() {
    m_platform.clearClipboard();
}

} // namespace velmora
