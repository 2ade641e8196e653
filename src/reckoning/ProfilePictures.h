#pragma once

#include <array>
#include <string_view>

namespace velmora {

struct KuaReading;

// A picture list entry: the profile text it stands for and the stem of its picture file.
struct PictureEntry {
    std::string_view key;
    std::string_view file;
};

inline constexpr std::array<PictureEntry, 5> ElementPictures{{
    {"Earth", "element-earth"},
    {"Fire", "element-fire"},
    {"Metal", "element-metal"},
    {"Water", "element-water"},
    {"Wood", "element-wood"},
}};

inline constexpr std::array<PictureEntry, 9> ColourPictures{{
    {"Black", "colour-black"},
    {"Blue", "colour-blue"},
    {"Green", "colour-green"},
    {"Gray", "colour-gray"},
    {"Off White", "colour-off-white"},
    {"Orange", "colour-orange"},
    {"Purple", "colour-purple"},
    {"Red", "colour-red"},
    {"White", "colour-white"},
}};

inline constexpr std::array<PictureEntry, 8> TrigramPictures{{
    {"Chen", "trigram-chen"},
    {"Chien", "trigram-chien"},
    {"Kan", "trigram-kan"},
    {"Ken", "trigram-ken"},
    {"Kun", "trigram-kun"},
    {"Li", "trigram-li"},
    {"Sun", "trigram-sun"},
    {"Tui", "trigram-tui"},
}};

// Picks the element, colour and trigram pictures by exact key; a text without a picture leaves
// that picture as it was.
void ShowProfilePictures(KuaReading& reading);

} // namespace velmora
