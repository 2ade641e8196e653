#include "platform/QtPlatform.h"

#include "platform/CheckedFileDialog.h"
#include "platform/WebLinks.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTextDocument>
#include <QThread>
#include <QUrl>

#include <chrono>
#include <cmath>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>
#endif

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

QString AskFileName(QWidget* parent, const FileDialogRequest& request, QFileDialog::AcceptMode mode) {
    CheckedFileDialog dialog(parent, request, mode);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

constexpr int StaleLockMilliseconds = 2000;

// The folder for the lock when the runtime folder is unusable: one of this user's own in the
// temporary folder, made private. Empty when another user owns it or it is no folder.
QString PrivateFallbackFolder() {
#ifdef Q_OS_UNIX
    const QString folder = QDir::tempPath() + QLatin1String("/velmora-") + QString::number(::geteuid());
    const QByteArray native = QFile::encodeName(folder);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return {};
    if ((info.st_mode & 0777) != 0700 && ::chmod(native.constData(), 0700) != 0)
        return {};
    return folder;
#else
    // The temporary folder is the user's own here.
    const QString folder = QDir::tempPath() + QLatin1String("/Velmora");
    return QDir().mkpath(folder) ? folder : QString();
#endif
}

// A link or an empty folder at the lock's place is nobody's lock: it goes, so the lock can be made.
void ClearObstacle(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink())
        QFile::remove(path);
    else if (info.isDir())
        QDir().rmdir(path);
}

// A copy that runs and holds the lock: an owner on record whose process is alive. (The lock takes
// over a lock whose owner is gone by itself, unless it may not remove the file.)
bool HasLiveHolder(const QLockFile& lock) {
    qint64 pid = 0;
    if (!lock.getLockInfo(&pid, nullptr, nullptr))
        return false;
#ifdef Q_OS_UNIX
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
#else
    return true;
#endif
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
    return AskFileName(parent, request, QFileDialog::AcceptSave);
}

QString QtPlatform::askOpenFileName(QWidget* parent, const FileDialogRequest& request) {
    return AskFileName(parent, request, QFileDialog::AcceptOpen);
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
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    clipboard->clear(QClipboard::Clipboard);
    // X11's primary selection (what a middle click pastes) holds selected text just the same.
    if (clipboard->supportsSelection())
        clipboard->clear(QClipboard::Selection);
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
        folder = PrivateFallbackFolder();
    // Nowhere to keep a lock that only this user controls: starting matters more than the rule.
    if (folder.isEmpty())
        return true;

    const QString path = folder + QLatin1String("/velmora.lock");
    ClearObstacle(path);
    auto lock = std::make_unique<QLockFile>(path);
    // Positive, so a lock whose owner is gone or unreadable is taken over; a live owner keeps it
    // however old it is, since the lock's own file lock and process check protect it.
    lock->setStaleLockTime(StaleLockMilliseconds);
    if (!lock->tryLock(0) && lock->error() == QLockFile::LockFailedError && QFileInfo(path).isFile()) {
        // No owner on record: left by a copy that died, or being written by a copy that starts this
        // very moment, which is on record long before the lock counts as stale.
        const QDeadlineTimer staleBy(StaleLockMilliseconds + 500);
        while (!HasLiveHolder(*lock) && !staleBy.hasExpired() && !lock->tryLock(0))
            QThread::msleep(50);
        if (!lock->isLocked() && !HasLiveHolder(*lock)) {
            // Still in the way and nobody's: a file the lock may not open but this user may remove.
            QFile::remove(path);
            lock->tryLock(0);
        }
    }
    if (lock->isLocked()) {
        m_instanceLock = std::move(lock);
        return true;
    }
    // Refused only for a copy that runs; whatever else is in the way (a folder that holds files,
    // a folder this user may not write) never keeps the program from starting.
    return !HasLiveHolder(*lock);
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
