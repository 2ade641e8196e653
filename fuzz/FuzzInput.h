#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

namespace velmora::fuzz {

// Text from fuzzer bytes. The first byte chooses how the rest is read: as UTF-8 (what typing and
// pasting give) or as raw UTF-16 code units, lone surrogates included.
inline QString TextFromBytes(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return {};
    const auto* rest = reinterpret_cast<const char*>(data + 1);
    const auto restSize = static_cast<qsizetype>(size - 1);
    if (data[0] % 2 == 0)
        return QString::fromUtf8(rest, restSize);
    return QString(reinterpret_cast<const QChar*>(rest), restSize / 2);
}

[[noreturn]] void Fail(const char* what);

} // namespace velmora::fuzz
