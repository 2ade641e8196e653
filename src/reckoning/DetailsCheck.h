#pragma once

#include <string_view>

namespace velmora {

// What ValidateDetails finds wrong with the main window's entries, first failing check only.
enum class DetailsProblem {
    None,
    MissingName,          // "Please Enter Your Name"
    MissingSex,           // "Please Specify Your Sex"
    ImpossibleDate,       // "Please Enter Correct Date Or Month!"
    ImpossibleThirtyFirst // "Please Enter Correct Date Or Month !"
};

// dayIndex 0 is day 1, monthIndex 0 is January; yearText is the year list's text.
DetailsProblem CheckDetails(std::string_view nameText, bool sexChosen, int dayIndex, int monthIndex,
                            std::string_view yearText);

// Leap years by the divisible-by-four rule the date check has always used.
bool IsLeapYearForCheck(int year);

} // namespace velmora
