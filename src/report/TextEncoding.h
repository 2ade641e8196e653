#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace velmora {

// Windows-1252, the code page of reading files written on Western systems. Our own table keeps
// the files readable on every platform (Qt knows this code page only through ICU).
// The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the C1
// control characters of the same number, as Windows' own conversion does, so every byte decodes
// and encodes back to itself.
char16_t FromWindows1252(unsigned char byte);
std::optional<unsigned char> ToWindows1252(char32_t codePoint);

// A reading file's shifted text: each Windows-1252 code moved up by 85. Codes above 170 and
// characters outside Windows-1252 cannot be carried and are dropped; the rest stays in order.
QByteArray EncodeText(const QString& text);

// The reverse: each byte moved down by 85; bytes below 85 are dropped.
QString DecodeText(QByteArrayView bytes);

} // namespace velmora
