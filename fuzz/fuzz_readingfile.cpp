// A reading file of any bytes, read by the function the Open command reads a chosen file with.
// It must end without a crash and within its limits, and what it gives must survive being saved
// and read again unchanged.
#include "FuzzInput.h"

#include "report/ReadingFile.h"
#include "report/TextEncoding.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>

using namespace velmora;

namespace {

bool WithinLimits(const QByteArray& file) {
    if (file.size() > MaxReadingFileBytes)
        return false;
    for (const QByteArray& line : file.split('\n')) {
        if (line.size() > MaxReadingLineBytes)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    const ReadingFileEntries entries = ParseReadingFile(device);

    for (const QString* field : {&entries.sex, &entries.month, &entries.day, &entries.year}) {
        if (field->size() > MaxReadingLineBytes)
            fuzz::Fail("a line longer than the limit was read whole");
    }
    if (entries.name.size() > MaxReadingLineBytes)
        fuzz::Fail("a name longer than the limit was read");

    // Saved again and reopened, the details come back as they were, as long as the saved file
    // stays within the reading limits (a whole-name line can grow when it is written canonically).
    const QByteArray saved = FormatReadingFile(entries);
    if (WithinLimits(saved) && ParseReadingFile(saved) != entries)
        fuzz::Fail("details read from a file do not survive saving and reopening");
    return 0;
}
