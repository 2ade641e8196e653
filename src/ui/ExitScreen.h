#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace velmora {

class Platform;
struct ReferralForm;

// frmExitScreen: the last window of a run. It asks the user to support the forum, points to the
// vendor's other programs and offers the refer-a-friend form. It stays above other windows
// without taking the focus from them. Whoever shows it ends the program when it closes.
class ExitScreen : public QWidget {
    Q_OBJECT

public:
    explicit ExitScreen(Platform& platform, QWidget* parent = nullptr);

    // The form's boxes as they stand; txtMessage's line breaks read as CR LF.
    ReferralForm form() const;

signals:
    // The screen closes, by its Exit button, its close box or the end of the session. Emitted once.
    void closedByUser();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildSupportArea();
    void buildSoftwareFamilyFrame();
    void buildReferralFrame();
    void arrangeTabOrder();
    void onCheck1Clicked(bool checked);
    void submit();
    QString placeholderOf(QObject* box) const;
    QString boxText(QObject* box) const;
    void setBoxText(QObject* box, const QString& text);

    Platform& m_platform;
    QLabel* m_label2 = nullptr;
    QCheckBox* m_check1 = nullptr;
    QPushButton* m_cmdClose = nullptr;
    QLineEdit* m_txtName = nullptr;
    QLineEdit* m_txtEmail = nullptr;
    QLineEdit* m_txtFriendName = nullptr;
    QLineEdit* m_txtFriendEmail = nullptr;
    QPlainTextEdit* m_txtMessage = nullptr;
    QPushButton* m_cmdSubmit = nullptr;
    bool m_closeReported = false;
};

} // namespace velmora
