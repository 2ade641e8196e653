#pragma once

#include "reckoning/KuaReading.h"

#include <array>
#include <string_view>

namespace velmora {

// The nine cells of the map, indexed like the window's lblDirection array: a compass rose with
// north at the top; the centre (index 8) has no direction and no caption.
inline constexpr std::array<std::string_view, 8> DirectionMapNames{"North West", "North", "North East", "West", "East",
                                                                   "South West", "South", "South East"};
inline constexpr std::array<std::string_view, DirectionMapCells> DirectionMapCaptions{"NW", "N", "NE", "W", "E",
                                                                                      "SW", "S", "SE", ""};

inline constexpr Rgb SuccessHighlight{0, 255, 255};       // light cyan
inline constexpr Rgb HealthHighlight{0, 255, 0};          // light green
inline constexpr Rgb RelationshipsHighlight{255, 0, 255}; // light magenta
inline constexpr Rgb PersonalHighlight{255, 255, 0};      // light yellow

// All cells white, then each good direction that names a cell paints it in its highlight colour.
std::array<Rgb, DirectionMapCells> ShowDirectionMap(std::string_view success, std::string_view health,
                                                    std::string_view relationships, std::string_view personal);

} // namespace velmora
