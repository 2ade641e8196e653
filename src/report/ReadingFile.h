#pragma once

#include "reckoning/KuaReading.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <optional>

namespace velmora {

// A person's details as a reading file holds them, in the order of its lines.
struct ReadingFileEntries {
    QString name;
    QString sex;
    QString month;
    QString day;
    QString year;

    friend bool operator==(const ReadingFileEntries&, const ReadingFileEntries&) = default;
};

// Reading limits: a hostile file must neither hang the program nor fill its memory.
inline constexpr qsizetype MaxReadingLineBytes = 64 * 1024; // the rest of a longer line is skipped
inline constexpr qint64 MaxReadingFileBytes = 1024 * 1024;  // nothing beyond is read

// The details to save: the year is the chosen calendar year, not the Kua year the reading holds.
ReadingFileEntries EntriesFromReading(const KuaReading& reading);

// Five shifted lines, each ended by CR LF. When the name holds letters those lines cannot carry,
// a sixth line keeps the whole name as percent-encoded UTF-8; readers that stop after five lines
// are not disturbed by it.
QByteArray FormatReadingFile(const ReadingFileEntries& entries);

// Up to six lines of any bytes, ended by CR LF, CR or LF; missing lines stay empty. The sixth line
// gives the name only when it decodes to valid UTF-8 that the format carries back to line 1.
ReadingFileEntries ParseReadingFile(QIODevice& device);
ReadingFileEntries ParseReadingFile(const QByteArray& bytes);

// Replaces the file at path with bytes only when every byte reached the disk; otherwise the file
// that was there stays as it was. Returns the reason on failure, in plain words, nothing on success.
std::optional<QString> WriteFileWhole(const QString& path, const QByteArray& bytes);

// Why a file could not be written, in plain words, from the system's error number (errno) and the
// file's error: a full disk says so; a raw system text or "Unknown error" is never shown.
QString WriteFailureCause(int systemError, QFileDevice::FileError error);

} // namespace velmora
