#include "ScreenshotPlatform.h"

#include <QDebug>

namespace velmora {

MessageAnswer ScreenshotPlatform::showMessage(QWidget* /*parent*/, const QString& text, MessageIcon /*icon*/,
                                              MessageButtons /*buttons*/, const QString& /*title*/) {
    // A message means the fixed person was refused: the pictures would show the wrong thing.
    qWarning().noquote() << "unexpected message:" << text;
    return MessageAnswer::No;
}

void ScreenshotPlatform::openUrl(const QString& /*address*/) {}

QString ScreenshotPlatform::askSaveFileName(QWidget* /*parent*/, const FileDialogRequest& /*request*/) {
    return {};
}

QString ScreenshotPlatform::askOpenFileName(QWidget* /*parent*/, const FileDialogRequest& /*request*/) {
    return {};
}

bool ScreenshotPlatform::printDocument(const QTextDocument& /*document*/) {
    return false;
}

void ScreenshotPlatform::clearClipboard() {}

SettingValue ScreenshotPlatform::readSetting(const QString& /*key*/) {
    return {};
}

bool ScreenshotPlatform::writeSetting(const QString& /*key*/, const QString& /*value*/) {
    return true;
}

bool ScreenshotPlatform::claimSingleInstance() {
    return true;
}

QDate ScreenshotPlatform::today() {
    return {2026, 1, 15};
}

void ScreenshotPlatform::seedRandomFromTimer() {}

float ScreenshotPlatform::nextRandom() {
    return 0.0F;
}

} // namespace velmora
