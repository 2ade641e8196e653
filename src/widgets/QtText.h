#pragma once

#include <QString>

#include <string_view>

namespace velmora {

// The reckoning's text (standard C++ strings, UTF-8) as Qt text.
inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace velmora
