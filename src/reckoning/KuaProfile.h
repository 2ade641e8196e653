#pragma once

#include <array>
#include <string_view>

namespace velmora {

struct KuaReading;

struct KuaProfileRow {
    int kua;
    std::string_view group;
    std::string_view element;
    std::string_view trigram;
    std::string_view colour;
    std::string_view success;       // Sheng Chi
    std::string_view health;        // Tien Yi
    std::string_view relationships; // Nien Yin
    std::string_view personal;      // Fu Wei
    std::string_view mishaps;       // Ho Hai
    std::string_view fiveGhosts;    // Wu Gwei
    std::string_view sixKillings;   // Liu Sha
    std::string_view totalLoss;     // Chueh Ming
};

// Row 5 is a row of its own, used for both sexes.
inline constexpr std::array<KuaProfileRow, 9> KuaProfileTable{{
    // clang-format off
    {1, "East", "Water", "Kan",   "Off White", "South East", "East",       "South",      "North",      "West",       "North East", "North West", "South West"},
    {2, "West", "Earth", "Kun",   "Black",     "North East", "West",       "North West", "South West", "East",       "South East", "South",      "North"},
    {3, "East", "Wood",  "Chen",  "Green",     "South",      "North",      "South East", "East",       "South West", "North West", "North East", "West"},
    {4, "East", "Wood",  "Sun",   "Blue",      "North",      "South",      "East",       "South East", "North West", "South West", "West",       "North East"},
    {5, "West", "Earth", "Kun",   "Orange",    "North East", "West",       "North West", "South West", "East",       "South East", "South",      "North"},
    {6, "West", "Metal", "Chien", "Gray",      "West",       "North East", "South West", "North West", "South East", "East",       "North",      "South"},
    {7, "West", "Metal", "Tui",   "Red",       "North West", "South West", "North East", "West",       "North",      "South",      "South East", "East"},
    {8, "West", "Earth", "Ken",   "White",     "South West", "North West", "West",       "North East", "South",      "North",      "East",       "South East"},
    {9, "East", "Fire",  "Li",    "Purple",    "East",       "South East", "North",      "South",      "North East", "West",       "South West", "North West"},
    // clang-format on
}};

// The colour lines start with these, the direction's colour list follows.
inline constexpr std::string_view ColoursToWearPrefix = "Colors To Wear: ";
inline constexpr std::string_view ColoursToAvoidPrefix = "Colors To Avoid: ";

// Writes the Kua number, its profile row, the colour lines of the four good directions and the
// direction map. A number outside 1 to 9 writes the number and leaves the row's fields as they
// were; the colour lines and the map are then made from whatever the directions hold.
void FillKuaProfile(KuaReading& reading, int kuaNumber);

} // namespace velmora
