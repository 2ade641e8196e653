#include "report/ReadingFileCommands.h"

#include "platform/FileChoice.h"
#include "platform/Platform.h"
#include "reckoning/KuaReading.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace velmora {

namespace {

// The texts of this file, under one context for the translators.
struct ReadingFileText {
    Q_DECLARE_TR_FUNCTIONS(velmora::ReadingFile)
};

FileDialogRequest SaveRequest() {
    // The description is the one users of the program know, although the file holds no rich text.
    return {ReadingFileText::tr("Save Your Feng Shui Kua Number Details"),
            ReadingFileText::tr("Rich Text Format (*.kua)"), QStringLiteral("kua")};
}

FileDialogRequest OpenRequest() {
    return {ReadingFileText::tr("Select the source file"), ReadingFileText::tr("Feng Shui Kua Number (*.kua)"),
            QStringLiteral("kua")};
}

void ShowNotSaved(Platform& platform, QWidget* parent, const QString& reason) {
    platform.showMessage(parent, ReadingFileText::tr("Your reading was not saved: %1").arg(reason), MessageIcon::Stop);
}

// Opens only an ordinary file, judged by the opened handle rather than by the name beforehand, so
// a name swapped for a pipe or a device in between can neither block the program nor feed it. The
// opening itself does not wait for a pipe's writer.
bool OpenOrdinaryFile(QFile& file, const QString& path) {
#ifdef Q_OS_UNIX
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0)
        return false;
    struct stat info {};
    // Reading an ordinary file never waits, whatever the flag says.
    if (::fstat(handle, &info) != 0 || !S_ISREG(info.st_mode) ||
        !file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return false;
    }
    return true;
#else
    file.setFileName(path);
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly);
#endif
}

} // namespace

bool IsReadingFilePath(const QString& path) {
    return path.endsWith(QLatin1String("kua"), Qt::CaseSensitive);
}

bool SaveReadingFile(Platform& platform, const KuaReading& reading, QWidget* parent) {
    const QString path = platform.askSaveFileName(parent, SaveRequest());
    if (path.isEmpty())
        return false;
    // Checked again after the dialog: the folder or the file may have changed since, and nothing
    // that is not an ordinary file may be replaced.
    if (const QString refusal = SaveChoiceRefusal(path); !refusal.isEmpty()) {
        ShowNotSaved(platform, parent, refusal);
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
    return OpenReadingFilePath(platform, path, parent);
}

std::optional<ReadingFileEntries> OpenReadingFilePath(Platform& platform, const QString& path, QWidget* parent) {
    if (!IsReadingFilePath(path)) {
        platform.showMessage(parent, ReadingFileText::tr("Please Check The File."), MessageIcon::Stop);
        return std::nullopt;
    }
    QFile file;
    if (!OpenOrdinaryFile(file, path))
        return ReadingFileEntries{};
    return ParseReadingFile(file);
}

} // namespace velmora
