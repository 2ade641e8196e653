#include "report/ReadingFile.h"

#include "report/TextEncoding.h"
#include "widgets/QtText.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QIODevice>
#include <QSaveFile>
#include <QStringDecoder>

#include <array>
#include <cerrno>
#include <charconv>

namespace velmora {

namespace {

// The texts of this file, under one context for the translators.
struct ReadingFileText {
    Q_DECLARE_TR_FUNCTIONS(velmora::ReadingFile)
};

// The five fields written, in the order name, sex, month, day, year.
inline constexpr int FileLines = 5;
inline constexpr int ReadLines = FileLines + 1; // with the optional whole name
inline constexpr char LineEnd[] = "\r\n";

// The year the user chose: the birth date's, or, where there is no such date (29 February 1900),
// the Kua year with the January and February rule undone.
QString ChosenYear(const KuaReading& reading) {
    if (reading.birthDate)
        return QString::number(reading.birthDate->year);
    const std::string& kuaYear = reading.birthYear;
    int year = 0;
    const auto [end, error] = std::from_chars(kuaYear.data(), kuaYear.data() + kuaYear.size(), year);
    // The year rule is undone only for January and February: a Kua year of "1899" with February
    // gives 1900. A year that does not parse as a whole number is returned as it stands.
    const bool movedBack = reading.birthMonth == "January" || reading.birthMonth == "February";
    if (movedBack && error == std::errc() && end == kuaYear.data() + kuaYear.size())
        return QString::number(year + 1);
    return ToQString(kuaYear);
}

// True when the encoding loses nothing of text, judged by decoding its encoded form back and
// comparing.
bool FormatCarries(const QString& text) {
    return DecodeText(EncodeText(text)) == text;
}

// The sixth line's name, when it is valid UTF-8 that the format carries back to line 1.
std::optional<QString> WholeName(const QByteArray& sixthLine, const QByteArray& firstLine) {
    if (sixthLine.isEmpty())
        return std::nullopt;
    // The sixth line holds only ASCII percent escapes, so Latin-1 keeps them byte for byte;
    // fromPercentEncoding then yields the raw UTF-8 bytes.
    const QByteArray utf8 = QByteArray::fromPercentEncoding(DecodeText(sixthLine).toLatin1());
    // A stateless decoder judges these bytes alone, and hasError reports any invalid UTF-8 among
    // them.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString name = decoder.decode(utf8);
    if (decoder.hasError() || EncodeText(name) != firstLine)
        return std::nullopt;
    return name;
}

} // namespace

ReadingFileEntries EntriesFromReading(const KuaReading& reading) {
    return {ToQString(reading.personName), ToQString(reading.sex), ToQString(reading.birthMonth),
            ToQString(reading.birthDay), ChosenYear(reading)};
}

QByteArray FormatReadingFile(const ReadingFileEntries& entries) {
    QByteArray bytes;
    // Day comes after month in the file; ParseReadingFile reads the lines back in this same order.
    for (const QString* field : {&entries.name, &entries.sex, &entries.month, &entries.day, &entries.year})
        bytes += EncodeText(*field) + LineEnd;
    // A name such as "é" becomes the ASCII "%C3%A9", which is then encoded like the other lines.
    if (!FormatCarries(entries.name))
        bytes += EncodeText(QString::fromLatin1(entries.name.toUtf8().toPercentEncoding())) + LineEnd;
    return bytes;
}

ReadingFileEntries ParseReadingFile(QIODevice& device) {
    std::array<QByteArray, ReadLines> lines;
    int line = 0;
    bool afterCr = false;
    qint64 total = 0;
    std::array<char, 16 * 1024> buffer;
    // Reading stops after the sixth line ends or at MaxReadingFileBytes, whichever comes first;
    // bytes beyond either are never read.
    while (line < ReadLines && total < MaxReadingFileBytes) {
        const qint64 wanted = std::min<qint64>(static_cast<qint64>(buffer.size()), MaxReadingFileBytes - total);
        // A result of 0 (end of data) or -1 (error) ends reading, and the lines gathered so far
        // are kept.
        const qint64 got = device.read(buffer.data(), wanted);
        if (got <= 0)
            break;
        total += got;
        for (qint64 index = 0; index < got && line < ReadLines; ++index) {
            const char byte = buffer[static_cast<std::size_t>(index)];
            // afterCr persists between chunks, so a CR LF split across two reads still ends only
            // one line: "A\r\nB" gives "A" and "B", while "A\n\rB" ends two lines.
            if (byte == '\n' && afterCr) {
                afterCr = false;
                continue;
            }
            afterCr = byte == '\r';
            if (byte == '\r' || byte == '\n')
                ++line;
            else if (lines[static_cast<std::size_t>(line)].size() < MaxReadingLineBytes)
                lines[static_cast<std::size_t>(line)].append(byte);
        }
    }

    ReadingFileEntries entries{DecodeText(lines[0]), DecodeText(lines[1]), DecodeText(lines[2]), DecodeText(lines[3]),
                               DecodeText(lines[4])};
    if (const auto name = WholeName(lines[5], lines[0]))
        entries.name = *name;
    return entries;
}

ReadingFileEntries ParseReadingFile(const QByteArray& bytes) {
    QBuffer buffer;
    // The bytes are read through an in-memory device, so both overloads share one parser.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ParseReadingFile(buffer);
}

std::optional<QString> WriteFileWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // errno is cleared before each step so that a value left over from an earlier call is not
    // reported as this step's cause.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return WriteFailureCause(errno, file.error());
    // A short write or a failed flush can still end in a successful commit of a truncated file.
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        // Both causes are taken before cancelWriting and commit, since those calls may change
        // errno and the file's error.
        const int systemError = errno;
        const QFileDevice::FileError error = file.error();
        // After cancelWriting, commit discards the temporary file instead of replacing the target,
        // so the old file stays.
        file.cancelWriting();
        file.commit();
        return WriteFailureCause(systemError, error);
    }
    errno = 0;
    // Only this commit puts the new bytes in place of the file at path.
    if (!file.commit())
        return WriteFailureCause(errno, file.error());
    return std::nullopt;
}

QString WriteFailureCause(int systemError, QFileDevice::FileError error) {
    // The system's error number is preferred, because it tells a full disk from a read-only disk
    // or a missing folder.
    switch (systemError) {
    case ENOSPC:
#ifdef EDQUOT
    // Where the platform defines it, an exceeded disk quota is reported the same as a full disk.
    case EDQUOT:
#endif
        return ReadingFileText::tr("the disk is full.");
    case EFBIG:
        return ReadingFileText::tr("the file would be larger than this disk allows.");
    case EROFS:
        return ReadingFileText::tr("the disk is read-only.");
    case EACCES:
    case EPERM:
        return ReadingFileText::tr("you may not write to this folder.");
    case ENOENT:
    case ENOTDIR:
        return ReadingFileText::tr("the folder does not exist.");
    case EIO:
        return ReadingFileText::tr("the disk could not be written to.");
    default:
        break;
    }
    // Where the system says nothing more, Qt's own kind of error.
    if (error == QFileDevice::ResourceError)
        return ReadingFileText::tr("the disk is full.");
    if (error == QFileDevice::PermissionsError)
        return ReadingFileText::tr("you may not write to this folder.");
    return ReadingFileText::tr("the file could not be written.");
}

} // namespace velmora
