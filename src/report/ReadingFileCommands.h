#pragma once

#include "report/ReadingFile.h"

#include <optional>

class QWidget;

namespace velmora {

class Platform;
struct KuaReading;

// Save As dialog, then the reading's details written as a reading file. Cancelling ends silently;
// a failure says that the reading was not saved and why, in plain words, and leaves an existing
// file untouched. What the dialog refuses (FileChoice) is refused again after it, since the disk
// may have changed meanwhile; nothing that is not an ordinary file is ever replaced.
// True when the file was written.
bool SaveReadingFile(Platform& platform, const KuaReading& reading, QWidget* parent);

// Open dialog, then the details read back from the chosen file, for the main window to put into
// its entries before it proceeds. Nothing when the user cancelled or the name was refused
// ("Please Check The File."). A file that cannot be read, or is no ordinary file once opened (a pipe,
// a device), gives empty entries, so Proceed reports it.
std::optional<ReadingFileEntries> OpenReadingFile(Platform& platform, QWidget* parent);

// The same for a path chosen elsewhere (the command line): the same check, message and reading.
std::optional<ReadingFileEntries> OpenReadingFilePath(Platform& platform, const QString& path, QWidget* parent);

// The open command's name check: the path's last three characters are exactly "kua".
bool IsReadingFilePath(const QString& path);

} // namespace velmora
