// The reading file's text encoding. Encoding drops exactly the characters the format cannot hold
// and keeps the rest in order; it never writes a CR or LF byte, so a field cannot break its line;
// and any bytes decode and encode back to themselves, less the bytes below 85 that decoding drops.
#include "FuzzInput.h"

#include "report/TextEncoding.h"

#include <QByteArray>
#include <QSet>
#include <QStringView>

#include <cstddef>
#include <cstdint>

using namespace velmora;

namespace {

// The characters the format holds, from the decoding table rather than the encoding function.
const QSet<char32_t>& CarriedCharacters() {
    static const QSet<char32_t> carried = [] {
        QSet<char32_t> set;
        for (int byte = 0; byte <= 255 - 85; ++byte)
            set.insert(FromWindows1252(static_cast<unsigned char>(byte)));
        return set;
    }();
    return carried;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = fuzz::TextFromBytes(data, size);
    const QByteArray encoded = EncodeText(text);
    if (encoded.contains('\r') || encoded.contains('\n'))
        fuzz::Fail("encoded text holds a line break byte");

    QString expected;
    for (const char32_t codePoint : QStringView(text).toUcs4()) {
        if (CarriedCharacters().contains(codePoint))
            expected.append(QChar(static_cast<char16_t>(codePoint)));
    }
    if (DecodeText(encoded) != expected)
        fuzz::Fail("decoding the encoding lost more than the format cannot hold");

    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QByteArray kept;
    for (const char byte : bytes) {
        if (static_cast<unsigned char>(byte) >= 85)
            kept.append(byte);
    }
    const QString decoded = DecodeText(bytes);
    if (decoded.size() != kept.size() || EncodeText(decoded) != kept)
        fuzz::Fail("bytes do not decode and encode back to themselves");
    return 0;
}
