#pragma once

#include <array>
#include <string_view>

namespace velmora {

struct DirectionColours {
    std::string_view ColoursToWear;
    std::string_view ColoursToAvoid;
};

struct DirectionColoursRow {
    std::string_view direction;
    DirectionColours colours;
};

// Searched in this order; the colours depend on the direction alone. The lists are kept
// character for character, including the four places where two colours share a blank.
inline constexpr std::array<DirectionColoursRow, 8> DirectionColoursTable{{
    // clang-format off
    {"North",      {"Blue; Black; Purple; Metallic; White; Gold; Silver; Grey",      "Yellow; Beige; Earth Tones; Green; Brown"}},
    {"North West", {"Metallic; White; Gold; Silver; Grey; Beige; Yellow; Earth Tones", "Reds; Coral; Orange; Pinks; Blue; Black; Purple"}},
    {"South",      {"Red; Maroon; Orange; Pink; Coral; Green; Brown",                "Blue; Black; Purple; Yellow; Beige; Earth Tones"}},
    {"South East", {"Green; Brown; Blue; Black; Purple",                             "Metallic; White; Gold; Silver; Grey; Red; Maroon; Coral; Orange; Pink"}},
    {"North East", {"Beige; Yellow; Earth Tones; Red; Maroon; Coral; Pink; Orange",  "Green; Brown; Metallic; Silver; Gold; Grey; White"}},
    {"South West", {"Beige; Yellow; Earth Tones Red; Maroon; Coral; Pink; Orange",   "Green; Brown; Metallic; Gold; Silver; Grey; White"}},
    {"West",       {"Metallic; White; Gold; Silver; Grey Beige; Yellow",             "Red; Orange; Coral; Maroon; Pink Blue; Black; Purple"}},
    {"East",       {"Green; Brown Blue; Black; Purple",                              "Metallic; White; Gold; Silver; Grey; Red; Orange; Maroon; Pink; Coral"}},
    // clang-format on
}};

// Exact, case-sensitive lookup; a direction that matches no row gives two empty lists.
DirectionColours GetDirectionColours(std::string_view direction);

} // namespace velmora
