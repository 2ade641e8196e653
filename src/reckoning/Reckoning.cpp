#include "reckoning/Reckoning.h"

#include "reckoning/ElementPortrait.h"
#include "reckoning/KuaNumber.h"
#include "reckoning/KuaProfile.h"
#include "reckoning/ProfilePictures.h"

#include <charconv>

namespace velmora {

namespace {

std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

int DaysInMonth(int year, int month) {
    constexpr int Days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : Days[month - 1];
}

} // namespace

std::string TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::optional<CalendarDate> ParseBirthDate(std::string_view day, std::string_view month, std::string_view year) {
    const auto dayValue = WholeNumber(day);
    const auto yearValue = WholeNumber(year);
    int monthValue = 0;
    for (std::size_t index = 0; index < MonthNames.size(); ++index) {
        if (MonthNames[index] == month)
            monthValue = static_cast<int>(index) + 1;
    }
    if (!dayValue || !yearValue || monthValue == 0 || *yearValue < 1 || *dayValue < 1 ||
        *dayValue > DaysInMonth(*yearValue, monthValue))
        return std::nullopt;
    return CalendarDate{*yearValue, monthValue, *dayValue};
}

KuaReading CaptureReading(const DetailsEntries& entries) {
    KuaReading reading;
    reading.personName = TrimBlanks(entries.name);
    reading.sex = entries.male ? "Male" : "Female";
    reading.birthDay = TrimBlanks(entries.day);
    reading.birthMonth = TrimBlanks(entries.month);
    reading.birthYear = TrimBlanks(entries.year);
    reading.birthDate = ParseBirthDate(reading.birthDay, reading.birthMonth, reading.birthYear);
    return reading;
}

void Reckon(KuaReading& reading) {
    reading.birthYear = ApplyYearRule(reading.birthYear, reading.birthMonth);
    if (const auto kua = CalculateKuaNumber(KuaYearDigits(reading.birthYear), reading.sex))
        FillKuaProfile(reading, *kua);
    DescribeElement(reading);
    ShowProfilePictures(reading);
}

std::string NameLine(std::string_view sex, std::string_view personName) {
    std::string line = sex == "Male" ? "Mr. " : "Ms. ";
    line += personName;
    return line;
}

} // namespace velmora
