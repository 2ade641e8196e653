#include "platform/QtPlatform.h"

#include "platform/WebLinks.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTextDocument>
#include <QUrl>

#include <chrono>
#include <cmath>

namespace velmora {

namespace {

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Stop:
        return QMessageBox::Critical;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// A lone carriage return separates sentences in a message; Qt shows only a line feed as a break.
QString DisplayText(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

QtPlatform::QtPlatform() = default;
QtPlatform::~QtPlatform() = default;

MessageAnswer QtPlatform::showMessage(QWidget* parent, const QString& text, MessageIcon icon, MessageButtons buttons,
                                      const QString& title) {
    QMessageBox box(ToQtIcon(icon), title, DisplayText(text),
                    buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
    // Messages may carry a file name, which is never markup.
    box.setTextFormat(Qt::PlainText);
    const int result = box.exec();
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return result == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

void QtPlatform::openUrl(const QString& address) {
    // Web pages only, exactly as shown; a "www." address opens as http.
    const QString target = WebAddressTarget(address);
    if (!target.isEmpty())
        QDesktopServices::openUrl(QUrl(target, QUrl::StrictMode));
}

QString QtPlatform::askSaveFileName(QWidget* parent, const FileDialogRequest& request) {
    QFileDialog dialog(parent, request.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(request.filter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString QtPlatform::askOpenFileName(QWidget* parent, const FileDialogRequest& request) {
    QFileDialog dialog(parent, request.title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(request.filter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool QtPlatform::printDocument(const QTextDocument& document) {
    // Without a queue Qt quietly prints into a nameless PDF; treat that as no printer.
    const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    if (printerInfo.isNull())
        return false;
    QPrinter printer(printerInfo, QPrinter::HighResolution);
    document.print(&printer);
    return printer.printerState() != QPrinter::Error;
}

void QtPlatform::clearClipboard() {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->clear();
}

SettingValue QtPlatform::readSetting(const QString& key) {
    QSettings settings;
    const QVariant value = settings.value(key);
    if (settings.status() != QSettings::NoError)
        return {SettingValue::Status::Unusable, {}};
    if (!value.isValid())
        return {SettingValue::Status::Missing, {}};
    return {SettingValue::Status::Present, value.toString()};
}

bool QtPlatform::writeSetting(const QString& key, const QString& value) {
    QSettings settings;
    if (!settings.isWritable())
        return false;
    settings.setValue(key, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

bool QtPlatform::claimSingleInstance() {
    if (m_instanceLock)
        return true;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    auto lock = std::make_unique<QLockFile>(folder + QLatin1String("/velmora.lock"));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return false;
    m_instanceLock = std::move(lock);
    return true;
}

QDate QtPlatform::today() {
    return QDate::currentDate();
}

void QtPlatform::seedRandomFromTimer() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    m_random.seed(static_cast<std::mt19937::result_type>(ticks));
}

float QtPlatform::nextRandom() {
    float value = std::generate_canonical<float, 24>(m_random);
    // Some library versions can round up to exactly 1; the draw must stay below it.
    if (value >= 1.0f)
        value = std::nextafter(1.0f, 0.0f);
    return value;
}

} // namespace velmora
