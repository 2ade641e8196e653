#include "report/ReadingFileCommands.h"

#include "platform/Platform.h"
#include "reckoning/KuaReading.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace velmora {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("velmora::ReadingFile", text);
}

FileDialogRequest SaveRequest() {
    // The description is the one users of the program know, although the file holds no rich text.
    return {Tr("Save Your Feng Shui Kua Number Details"), Tr("Rich Text Format (*.kua)"), QStringLiteral("kua")};
}

FileDialogRequest OpenRequest() {
    return {Tr("Select the source file"), Tr("Feng Shui Kua Number (*.kua)"), QStringLiteral("kua")};
}

void ShowNotSaved(Platform& platform, QWidget* parent, const QString& reason) {
    const QString why = reason.isEmpty() ? Tr("the file could not be written.") : reason;
    platform.showMessage(parent, Tr("Your reading was not saved: %1").arg(why), MessageIcon::Stop);
}

} // namespace

bool IsReadingFilePath(const QString& path) {
    return path.endsWith(QLatin1String("kua"), Qt::CaseSensitive);
}

bool SaveReadingFile(Platform& platform, const KuaReading& reading, QWidget* parent) {
    const QString path = platform.askSaveFileName(parent, SaveRequest());
    if (path.isEmpty())
        return false;
    const QFileInfo target(path);
    if (target.exists() && !(target.permissions() & QFileDevice::WriteOwner)) {
        ShowNotSaved(platform, parent, Tr("the file %1 is read-only.").arg(target.fileName()));
        return false;
    }
    if (const auto failure = WriteFileWhole(path, FormatReadingFile(EntriesFromReading(reading)))) {
        ShowNotSaved(platform, parent, *failure);
        return false;
    }
    return true;
}

std::optional<ReadingFileEntries> OpenReadingFile(Platform& platform, QWidget* parent) {
    const QString path = platform.askOpenFileName(parent, OpenRequest());
    if (path.isEmpty())
        return std::nullopt;
    if (!IsReadingFilePath(path)) {
        platform.showMessage(parent, Tr("Please Check The File."), MessageIcon::Stop);
        return std::nullopt;
    }
    // Only a plain file: a pipe or a device could block or never end.
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return ReadingFileEntries{};
    return ParseReadingFile(file);
}

} // namespace velmora
