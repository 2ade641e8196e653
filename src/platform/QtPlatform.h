/*
 * Declares the Qt-backed Platform. Every public member overrides a Platform virtual, and the class
 * is final, so nothing derives from it.
 */
#pragma once

#include "platform/Platform.h"

#include <QLockFile>

#include <memory>
#include <random>

namespace velmora {

// The real desktop: Qt's message boxes, file dialogs, printer, clipboard, settings and browser.
class QtPlatform final : public Platform {
public:
    QtPlatform();
    ~QtPlatform() override;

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

private:
    // Held through unique_ptr, so a lock it holds is released when the QtPlatform is destroyed.
    std::unique_ptr<QLockFile> m_instanceLock;
    // Mersenne Twister engine kept as member state, so successive draws from it continue one
    // sequence rather than restarting.
    std::mt19937 m_random;
};

} // namespace velmora
