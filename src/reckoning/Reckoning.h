#pragma once

#include "reckoning/KuaReading.h"

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

inline constexpr std::array<std::string_view, 12> MonthNames{"January",   "February", "March",    "April",
                                                             "May",       "June",     "July",     "August",
                                                             "September", "October",  "November", "December"};

// The main window's entries as Proceed takes them: texts of the name box and the three lists.
struct DetailsEntries {
    std::string_view name;
    bool male = false;
    std::string_view day;
    std::string_view month;
    std::string_view year;
};

// Blanks (only the blank character) removed at both ends.
std::string TrimBlanks(std::string_view text);

// True for the characters a name may not hold, since they break, hide or reorder what a line shows:
// the C0 and C1 controls (tab, line feed and carriage return included), the bidirectional embedding,
// override and isolate controls, the line and paragraph separators and the noncharacters.
bool IsRemovedFromNames(char32_t character);

// The UTF-8 name without those characters and without malformed bytes; every other letter stays,
// byte for byte and in order.
std::string CleanName(std::string_view utf8);

// The calendar date of "day month-name year"; empty when it is no date.
std::optional<CalendarDate> ParseBirthDate(std::string_view day, std::string_view month, std::string_view year);

// Stores the inputs of a new reading: cleaned and trimmed name, sex, day, month, year and the true birth date.
KuaReading CaptureReading(const DetailsEntries& entries);

// Runs the reckoning on captured inputs, in order: the year rule, the Kua number, the profile with
// its colours and map, the element portrait and the pictures.
void Reckon(KuaReading& reading);

// The whole reading for the entries, as Proceed makes it: captured, then reckoned.
KuaReading MakeReading(const DetailsEntries& entries);

// "Mr. " or "Ms. " and the name, as the details window's name line reads.
std::string NameLine(std::string_view sex, std::string_view personName);

} // namespace velmora
