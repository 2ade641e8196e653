#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

struct KuaReading;

struct ElementPortraitRow {
    std::string_view element;
    std::string_view portrait;
    std::string_view compatible;
    std::string_view incompatible;
};

// Water's second sentence has no full stop and Metal's ends with four blanks: kept as they are.
// clang-format off
inline constexpr std::array<ElementPortraitRow, 5> ElementPortraitTable{{
    {"Water",
     "You will flow like water. You have a flexible and adjusting nature. You may seem stable but in reality you are "
     "restless. You will make a good leader, as you are confident and clear about your decisions. You have a magnetic "
     "personality.",
     "Element Water is compatible with elements Tree and Metal.",
     "Element Water is not compatible with elements Fire and Soil"},
    {"Earth",
     "You are grounded and have strong roots that spread throughout the soil. You are very loyal and dependable. "
     "At the same time you can be stubborn and stick to your decisions. You can be the best friend or the worst enemy.",
     "Element Earth is compatible with elements Fire and Metal.",
     "Element Earth is not compatible with elements Wood and Water."},
    {"Metal",
     "You are a deep thinker and believe in discovering things for yourself. You are disciplined and methodical by "
     "nature. You believe more in quality than quantity.",
     "Element Metal is compatible with elements Water and Soil.",
     "Element Metal is not compatible with elements Fire and Wood.    "},
    {"Wood",
     "You are committed to your work and always fulfill your commitments. You are always young at heart and aim to "
     "reach the top and spread out.",
     "Element Wood is compatible with elements Water and Fire.",
     "Element Wood is not compatible with elements Metal and Soil."},
    {"Fire",
     "You have a lot of passion and fire burning inside you. You have an attractive personality and are always "
     "enthusiastic about doing things. You need to be surrounded by people and hate loneliness.",
     "Element Fire is compatible with elements Wood and Soil.",
     "Element Fire is not compatible with elements Water and Metal."},
}};
// clang-format on

// What joins the portrait and its two sentences: two CR LF pairs.
inline constexpr std::string_view ElementTextBreak = "\r\n\r\n";

// The portrait and its two sentences, joined by ElementTextBreak; empty for an unknown element.
std::optional<std::string> ElementText(std::string_view element);

// Writes the portrait of the reading's element; an element outside the five leaves it unchanged.
void DescribeElement(KuaReading& reading);

} // namespace velmora
