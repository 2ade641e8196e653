#pragma once

#include "platform/Platform.h"

namespace velmora {

// A desktop that answers everything the same way every time, so the pictures come out the same on
// every run: no dialogs, no browser, no printer, a fixed date and a fixed random draw.
class ScreenshotPlatform final : public Platform {
public:
    MessageAnswer showMessage(QWidget* parent, const QString& text, MessageIcon icon, MessageButtons buttons,
                              const QString& title) override;
    void openUrl(const QString& address) override;
    QString askSaveFileName(QWidget* parent, const FileDialogRequest& request) override;
    QString askOpenFileName(QWidget* parent, const FileDialogRequest& request) override;
    bool printDocument(const QTextDocument& document) override;
    void clearClipboard() override;
    SettingValue readSetting(const QString& key) override;
    bool writeSetting(const QString& key, const QString& value) override;
    bool claimSingleInstance() override;
    QDate today() override;
    void seedRandomFromTimer() override;
    float nextRandom() override;
};

} // namespace velmora
