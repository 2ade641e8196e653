#pragma once

#include <QWidget>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velmora {

struct KuaReading;
class OfferStrip;
class Platform;

// frmMain: where the user enters a person's name, sex and date of birth. Proceed checks the
// entries, works out the reading and hands it on; the window never opens another window itself.
class MainWindow : public QWidget {
    Q_OBJECT
    // The reading is only declared here; the signal code that moc generates needs its definition.
    Q_MOC_INCLUDE("reckoning/KuaReading.h")

public:
    explicit MainWindow(Platform& platform, QWidget* parent = nullptr);

    // What a reopened reading file hands over. A list keeps its selection for a text that is not
    // exactly (letter case included) one of its items.
    void setEntries(const QString& name, bool male, const QString& month, const QString& day, const QString& year);

    // Exactly what a click of cmdProceed does.
    void proceed();

    // The strip of the two offers.
    OfferStrip* offerStrip() const { return m_offerStrip; }

    // Closes the window after Proceed has handed on its reading: not a user's leaving.
    void closeAfterProceed();

signals:
    void readingReady(const velmora::KuaReading& reading);
    void openRequested();
    void closedByUser();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildHeader();
    void buildDetailsFrame();
    void buildOfferFrame();
    void fillLists();
    void arrangeTabOrder();
    bool validateDetails();

    Platform& m_platform;
    QPushButton* m_cmdOpen = nullptr;
    QGroupBox* m_fraDetails = nullptr;
    QLineEdit* m_txtName = nullptr;
    QComboBox* m_cboDate = nullptr;
    QComboBox* m_cboMonth = nullptr;
    QComboBox* m_cboYear = nullptr;
    QRadioButton* m_optMale = nullptr;
    QRadioButton* m_optFemale = nullptr;
    QButtonGroup* m_optSex = nullptr;
    QPushButton* m_cmdProceed = nullptr;
    OfferStrip* m_offerStrip = nullptr;
    bool m_closingAfterProceed = false;
    bool m_userCloseSignalled = false;
};

} // namespace velmora
