// A reading file of any bytes, read by the function the Open command reads a chosen file with.
// It must end without a crash and within its limits, and what it gives must survive being saved
// and read again unchanged. The reading made from it, as Proceed makes it, holds a name without
// the characters that break or disguise a line, and its report shows 59 lines with exactly 15
// credit lines.
#include "FuzzInput.h"

#include "reckoning/Reckoning.h"
#include "report/ReadingFile.h"
#include "report/ReportDocument.h"
#include "report/TextEncoding.h"

#include <QBuffer>
#include <QStringList>
#include <QStringView>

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

// Written out here rather than taken from the program, so the fuzzer judges the program's list.
bool BreaksOrDisguisesALine(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character <= 0x9F) ||
           (character >= 0x202A && character <= 0x202E) || (character >= 0x2066 && character <= 0x2069) ||
           character == 0x2028 || character == 0x2029 || (character >= 0xFDD0 && character <= 0xFDEF) ||
           (character & 0xFFFE) == 0xFFFE;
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

    // Opened as the Open command does: the entries go through Proceed's capture.
    const std::string name = entries.name.toStdString();
    const std::string day = entries.day.toStdString();
    const std::string month = entries.month.toStdString();
    const std::string year = entries.year.toStdString();
    const KuaReading reading = MakeReading({name, entries.sex == QLatin1String("Male"), day, month, year});
    for (const char32_t character : QStringView(QString::fromStdString(reading.personName)).toUcs4()) {
        if (BreaksOrDisguisesALine(character))
            fuzz::Fail("the name keeps a character that breaks or disguises a line");
    }
    const QStringList lines = ReportText(ComposeReport(reading)).split(QLatin1String("\r\n"));
    if (lines.size() != 59 || lines.count(ReportCreditLine()) != 15)
        fuzz::Fail("the report does not keep its 59 lines and 15 credit lines");
    for (const QString& line : lines) {
        for (const QChar character : line) {
            if (character == u'\r' || character == u'\n' || character == QChar::LineSeparator ||
                character == QChar::ParagraphSeparator)
                fuzz::Fail("a report line holds a line break of its own");
        }
    }
    return 0;
}
