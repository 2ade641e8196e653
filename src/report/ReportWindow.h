#pragma once

#include "reckoning/KuaReading.h"

#include <QDialog>

class QPushButton;
class QTextBrowser;

namespace velmora {

class Platform;

// The report of the current reading, with its links, Print and Save. Shown modally over the
// details window; every opening composes the report afresh.
class ReportWindow : public QDialog {
    Q_OBJECT

public:
    ReportWindow(Platform& platform, const KuaReading& reading, QWidget* parent = nullptr);
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int buildHeader();
    void buildReportBox(int headerBottom);
    void buildButtons();
    void buildOfferFrame();
    void print();
    void save();
    void clearClipboard();

    Platform& m_platform;
    const KuaReading m_reading; // as it was when the window opened
    QTextBrowser* m_richText = nullptr;
    QPushButton* m_cmdPrint = nullptr;
    QPushButton* m_cmdSave = nullptr;
};

} // namespace velmora
