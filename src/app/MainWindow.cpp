#include "app/MainWindow.h"

#include "platform/Platform.h"
#include "reckoning/DetailsCheck.h"
#include "reckoning/Reckoning.h"
#include "widgets/Colours.h"
#include "widgets/Controls.h"
#include "widgets/Fonts.h"
#include "widgets/ForumHeader.h"
#include "widgets/OfferStrip.h"
#include "widgets/QtText.h"
#include "widgets/ReadingWords.h"
#include "widgets/Twips.h"
#include "widgets/Wording.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <string>

namespace velmora {

namespace {

constexpr int FirstYear = 1900;
constexpr int LastYear = 2050;
constexpr int LoadYearIndex = 1970 - FirstYear;

} // namespace

MainWindow::MainWindow(Platform& platform, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_platform(platform) {
    setObjectName(QStringLiteral("frmMain"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(WindowCaption());
    setFont(Verdana(8.25));
    SetClientTwips(this, 4980, 4005);

    buildHeader();
    buildDetailsFrame();
    buildOfferFrame();
    fillLists();
    arrangeTabOrder();
    m_txtName->setFocus();

    UseLightPaletteOnDarkDesktop(this);
    CentreOnScreen(this);
}

void MainWindow::buildHeader() {
    AddForumHeader(m_platform, this, {375, 30}, {495, 270}, "Label3");

    m_cmdOpen = MakeButton(tr("&Open Previously Saved Reading"), this, "cmdOpen");
    m_cmdOpen->setFont(Verdana(9, {.bold = true}));
    PlaceTwips(m_cmdOpen, 68, 600, 4845, 375);
    connect(m_cmdOpen, &QPushButton::clicked, this, &MainWindow::openRequested);
}

void MainWindow::buildDetailsFrame() {
    m_fraDetails = new QGroupBox(tr("Your Details Please"), this);
    m_fraDetails->setObjectName(QStringLiteral("fraDetails"));
    m_fraDetails->setFont(MsSansSerif(8.25));
    PlaceTwips(m_fraDetails, 68, 1020, 4845, 1695);

    // The frame's font is for its caption; the entries inside keep the window's font.
    const QFont entryFont = Verdana(8.25);
    QLabel* nameCaption = MakeLabel(tr("Name"), m_fraDetails, "Label1", entryFont);
    PlaceTwipsFitToText(nameCaption, 480, 360, 495, 195);

    m_txtName = new QLineEdit(m_fraDetails);
    m_txtName->setObjectName(QStringLiteral("txtName"));
    m_txtName->setFont(entryFont);
    PlaceTwips(m_txtName, 1050, 270, 3705, 345);

    QLabel* dayCaption = MakeLabel(tr("Birth Day"), m_fraDetails, "Label2", entryFont);
    PlaceTwipsFitToText(dayCaption, 180, 810, 810, 195);

    m_cboDate = MakeList(m_fraDetails, "cboDate", entryFont);
    PlaceTwips(m_cboDate, 1050, 720, 645, 315);
    m_cboMonth = MakeList(m_fraDetails, "cboMonth", entryFont);
    PlaceTwips(m_cboMonth, 1755, 720, 1305, 315);
    m_cboYear = MakeList(m_fraDetails, "cboYear", entryFont);
    PlaceTwips(m_cboYear, 3120, 720, 1095, 315);

    // Screen readers announce a box by its caption; the three lists share one caption, so each
    // also gets a name of its own.
    nameCaption->setBuddy(m_txtName);
    dayCaption->setBuddy(m_cboDate);
    m_cboDate->setAccessibleName(tr("Birth day"));
    m_cboMonth->setAccessibleName(tr("Birth month"));
    m_cboYear->setAccessibleName(tr("Birth year"));
    // Qt on Unix announces a list by its selected item and finds its caption through the label;
    // the lists without a label of their own say which they are in their description.
    m_cboMonth->setAccessibleDescription(m_cboMonth->accessibleName());
    m_cboYear->setAccessibleDescription(m_cboYear->accessibleName());

    PlaceTwipsFitToText(MakeLabel(tr("Sex"), m_fraDetails, "Label5", entryFont), 630, 1260, 330, 195);

    m_optMale = new QRadioButton(tr("Male"), m_fraDetails);
    m_optMale->setObjectName(QStringLiteral("optSex_0"));
    m_optMale->setFont(entryFont);
    PlaceTwipsTallEnough(m_optMale, 1080, 1260, 735, 225);
    m_optFemale = new QRadioButton(tr("Female"), m_fraDetails);
    m_optFemale->setObjectName(QStringLiteral("optSex_1"));
    m_optFemale->setFont(entryFont);
    PlaceTwipsTallEnough(m_optFemale, 1950, 1260, 915, 225);
    // One group: choosing one clears the other, and neither is chosen until the user picks.
    m_optSex = new QButtonGroup(this);
    m_optSex->setObjectName(QStringLiteral("optSex"));
    m_optSex->setExclusive(true);
    m_optSex->addButton(m_optMale, 0);
    m_optSex->addButton(m_optFemale, 1);
    MakeOneTabStop(m_optSex);

    m_cmdProceed = MakeButton(tr("&Proceed"), m_fraDetails, "cmdProceed");
    m_cmdProceed->setFont(entryFont);
    PlaceTwips(m_cmdProceed, 3540, 1170, 1185, 375);
    connect(m_cmdProceed, &QPushButton::clicked, this, &MainWindow::proceed);
}

void MainWindow::buildOfferFrame() {
    // As laid out the full-branding offer is the one in front.
    m_offerStrip =
        new OfferStrip(m_platform, {68, 2760, 4845, 1215}, {120, 165, 4545, 975}, OfferStrip::Front::FullBrand, this);
}

void MainWindow::fillLists() {
    for (int day = 1; day <= 31; ++day)
        m_cboDate->addItem(QString::number(day));
    // The month is shown in the user's language and taken by its English name, as the reading keeps it.
    for (const auto month : MonthNames)
        m_cboMonth->addItem(ShownWord(ReadingWord::Month, month), ToQString(month));
    for (int year = FirstYear; year <= LastYear; ++year)
        m_cboYear->addItem(QString::number(year));
    m_cboDate->setCurrentIndex(0);
    m_cboMonth->setCurrentIndex(0);
    m_cboYear->setCurrentIndex(LoadYearIndex);
}

void MainWindow::arrangeTabOrder() {
    SetFocusChain({m_txtName, m_cboDate, m_cboMonth, m_cboYear, m_optMale, m_optFemale, m_cmdProceed, m_cmdOpen});
}

void MainWindow::setEntries(const QString& name, bool male, const QString& month, const QString& day,
                            const QString& year) {
    m_txtName->setText(name);
    (male ? m_optMale : m_optFemale)->setChecked(true);
    // Exact, case-sensitive matches only, as every comparison of the reckoning; the month by its
    // English name, whatever the list shows.
    const auto select = [](QComboBox* list, const QString& text, Qt::ItemDataRole role) {
        const int index = list->findData(text, role, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            list->setCurrentIndex(index);
    };
    select(m_cboMonth, month, Qt::UserRole);
    select(m_cboDate, day, Qt::DisplayRole);
    select(m_cboYear, year, Qt::DisplayRole);
}

bool MainWindow::validateDetails() {
    const DetailsProblem problem =
        CheckDetails(m_txtName->text().toStdString(), m_optSex->checkedButton() != nullptr, m_cboDate->currentIndex(),
                     m_cboMonth->currentIndex(), m_cboYear->currentText().toStdString());
    switch (problem) {
    case DetailsProblem::None:
        return true;
    case DetailsProblem::MissingName:
        m_platform.showMessage(this, tr("Please Enter Your Name"), MessageIcon::Stop);
        m_txtName->setFocus();
        return false;
    case DetailsProblem::MissingSex:
        m_platform.showMessage(this, tr("Please Specify Your Sex"), MessageIcon::Stop);
        m_cmdProceed->setFocus();
        return false;
    case DetailsProblem::ImpossibleDate:
        m_platform.showMessage(this, tr("Please Enter Correct Date Or Month!"), MessageIcon::Information);
        return false;
    case DetailsProblem::ImpossibleThirtyFirst:
        m_platform.showMessage(this, tr("Please Enter Correct Date Or Month !"), MessageIcon::Information);
        return false;
    }
    return false;
}

void MainWindow::proceed() {
    if (!validateDetails())
        return;
    const std::string name = m_txtName->text().toStdString();
    const std::string day = m_cboDate->currentText().toStdString();
    const std::string month = m_cboMonth->currentData().toString().toStdString();
    const std::string year = m_cboYear->currentText().toStdString();
    emit readingReady(MakeReading({name, m_optMale->isChecked(), day, month, year}));
}

void MainWindow::closeAfterProceed() {
    m_closingAfterProceed = true;
    close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing can't be refused: the user's closing is reported once, Proceed's not at all.
    event->accept();
    if (m_closingAfterProceed || m_userCloseSignalled)
        return;
    m_userCloseSignalled = true;
    emit closedByUser();
}

} // namespace velmora
