#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

struct CalendarDate {
    int year = 0;
    int month = 0; // 1 to 12
    int day = 0;   // 1 to 31

    friend constexpr bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb BrightWhite{255, 255, 255};

inline constexpr int DirectionMapCells = 9;

// The one reading the program holds. Texts are UTF-8. The results start with the texts the
// details window shows before anything is written, so a result the reckoning leaves alone
// still reads as on a freshly loaded window.
struct KuaReading {
    std::string personName;
    std::string sex;                       // "Male" or "Female"
    std::string birthDay;                  // "1" to "31"
    std::string birthMonth;                // "January" to "December"
    std::string birthYear;                 // the chosen year; holds the Kua year once the year rule has run
    std::optional<CalendarDate> birthDate; // the true date of birth, built before the year rule

    std::string kuaNumber = "9";
    std::string group = "FengShui nnnn";
    std::string element = "Label9";
    std::string trigram = "FengShui";
    std::string colour = "FengShui";

    std::string success;
    std::string health;
    std::string relationships;
    std::string personal;
    std::string mishaps;
    std::string fiveGhosts;
    std::string sixKillings;
    std::string totalLoss;

    std::string colourToWearSuccess = "Label34";
    std::string colourToAvoidSuccess = "Label34";
    std::string colourToWearHealth = "Label34";
    std::string colourToAvoidHealth = "Label34";
    std::string colourToWearRelationships = "Label34";
    std::string colourToAvoidRelationships = "Label34";
    std::string colourToWearPersonal = "Label34";
    std::string colourToAvoidPersonal = "Label34";

    std::string elementDescription = "element";

    std::array<Rgb, DirectionMapCells> directionMap{BrightWhite, BrightWhite, BrightWhite, BrightWhite, BrightWhite,
                                                    BrightWhite, BrightWhite, BrightWhite, BrightWhite};

    // Picture file stems chosen by ShowProfilePictures; empty means no picture.
    std::string elementPicture;
    std::string colourPicture;
    std::string trigramPicture;
};

} // namespace velmora
