/*
 * Validates the main window's entries in a fixed order (name, then sex, then the day against the
 * month) and returns the first problem found. February's length comes from the year text by the
 * divisible-by-four rule, with 1900 excepted. The four thirty-day months reject only day 31.
 */
#include "reckoning/DetailsCheck.h"

#include <charconv>

namespace velmora {

namespace {

int YearValue(std::string_view text) {
    // from_chars does not skip blanks, so leading spaces are stripped first. Text that does not
    // parse leaves 0, which counts as a leap year.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

constexpr int February = 1;

bool IsThirtyDayMonth(int monthIndex) {
    // These are the zero-based indices of April, June, September and November.
    return monthIndex == 3 || monthIndex == 5 || monthIndex == 8 || monthIndex == 10;
}

} // namespace

bool IsLeapYearForCheck(int year) {
    return year % 4 == 0;
}

DetailsProblem CheckDetails(std::string_view nameText, bool sexChosen, int dayIndex, int monthIndex,
                            std::string_view yearText) {
    if (nameText.empty())
        return DetailsProblem::MissingName;
    if (!sexChosen)
        return DetailsProblem::MissingSex;

    const int year = YearValue(yearText);
    if (monthIndex == February) {
        // 1900 is divisible by four but was no leap year: its 29 February does not exist.
        const bool leap = IsLeapYearForCheck(year) && year != 1900;
        // Example: 2001 is not divisible by four, so the last index is 27 (day 28), and dayIndex
        // 28, the 29th, gives ImpossibleDate.
        const int lastDayIndex = leap ? 28 : 27;
        if (dayIndex > lastDayIndex)
            return DetailsProblem::ImpossibleDate;
    }
    if (IsThirtyDayMonth(monthIndex) && dayIndex == 30)
        return DetailsProblem::ImpossibleThirtyFirst;
    return DetailsProblem::None;
}

} // namespace velmora
