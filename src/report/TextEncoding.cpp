/*
 * Converts Unicode text to and from Windows-1252 bytes through a 256-entry table built at compile
 * time. EncodeText and DecodeText also move each code by a fixed offset, and both go through the
 * single-character functions.
 */
#include "report/TextEncoding.h"

#include <QList>
#include <QStringView>

#include <array>

namespace velmora {

namespace {

// Added when encoding and taken away when decoding, so only codes 0 to 170 fit in one byte.
inline constexpr int Shift = 85;

// Bytes 0x80 to 0x9F; the rest of the code page equals the first 256 Unicode code points.
constexpr std::array<char16_t, 32> HighControlRange{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

constexpr std::array<char16_t, 256> MakeTable() {
    std::array<char16_t, 256> table{};
    for (int byte = 0; byte < 256; ++byte)
        table[byte] = static_cast<char16_t>(byte);
    for (int index = 0; index < 32; ++index)
        table[0x80 + index] = HighControlRange[index];
    return table;
}

constexpr std::array<char16_t, 256> Windows1252 = MakeTable();

} // namespace

char16_t FromWindows1252(unsigned char byte) {
    return Windows1252[byte];
}

std::optional<unsigned char> ToWindows1252(char32_t codePoint) {
    // ASCII and 0xA0 to 0xFF map to the same byte value. Any other code point must be found in the
    // 32-entry range by a linear search.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<unsigned char>(codePoint);
    for (int index = 0; index < 32; ++index) {
        if (HighControlRange[index] == codePoint)
            return static_cast<unsigned char>(0x80 + index);
    }
    return std::nullopt;
}

QByteArray EncodeText(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const char32_t codePoint : QStringView(text).toUcs4()) {
        const auto code = ToWindows1252(codePoint);
        // Example: 'A' is code 65 and becomes byte 150. 'é' is code 233, and 233 + 85 passes 255,
        // so it is dropped.
        if (code && *code + Shift <= 255)
            bytes.append(static_cast<char>(*code + Shift));
    }
    return bytes;
}

QString DecodeText(QByteArrayView bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const int code = static_cast<unsigned char>(byte);
        // Byte 150 gives code 65, which is 'A'. Byte 40 is below the offset and yields nothing.
        if (code >= Shift)
            text.append(QChar(FromWindows1252(static_cast<unsigned char>(code - Shift))));
    }
    return text;
}

} // namespace velmora
