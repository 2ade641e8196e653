/*
 * Turns the main window's entries into a reading. CaptureReading cleans and trims the name, trims
 * the day, month and year texts, and parses the birth date from them. Reckon then applies the year
 * rule, computes the Kua number, fills the profile, describes the element and picks the pictures.
 * MakeReading runs these two steps in that order. NameLine builds the titled name shown for a
 * reading.
 */
#include "reckoning/Reckoning.h"

#include "reckoning/ElementPortrait.h"
#include "reckoning/KuaNumber.h"
#include "reckoning/KuaProfile.h"
#include "reckoning/ProfilePictures.h"

#include <charconv>
#include <utility>

namespace velmora {

namespace {

// Only the whole text as a base-10 int: "12" gives 12, while "", " 12", "12a" or a value beyond
// int gives nothing; from_chars accepts a leading minus, so "-3" gives -3.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The month must be 1 to 12, as ParseBirthDate ensures before calling. Under the Gregorian leap
// rule 2000 is a leap year and 1900 is not, so February 1900 has 28 days.
int DaysInMonth(int year, int month) {
    constexpr int Days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : Days[month - 1];
}

// The length of the well-formed UTF-8 sequence at the start of text and its code point; a length of 0
// for a malformed one (a stray or missing continuation byte, an overlong form, a surrogate, or a code
// point above U+10FFFF).
std::pair<std::size_t, char32_t> NextCodePoint(std::string_view text) {
    // The text must not be empty; CleanName calls this only on non-empty text.
    const auto byte = [&text](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return {1, lead};
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;
    // A lead byte of the form 110xxxxx starts two bytes, 1110xxxx three and 11110xxx four; a
    // continuation byte or 0xF8 to 0xFF as the lead is malformed.
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
        smallest = 0x10000;
    } else {
        return {0, 0};
    }
    // A sequence cut off by the end of the text is malformed.
    if (text.size() < length)
        return {0, 0};
    for (std::size_t index = 1; index < length; ++index) {
        if ((byte(index) & 0xC0) != 0x80)
            return {0, 0};
        // Each continuation byte adds six bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
        codePoint = (codePoint << 6) | (byte(index) & 0x3F);
    }
    // smallest rejects overlong forms: C0 80 decodes to 0, which is below 0x80.
    if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return {0, 0};
    return {length, codePoint};
}

} // namespace

bool IsRemovedFromNames(char32_t character) {
    const bool control = character < 0x20 || (character >= 0x7F && character <= 0x9F);
    const bool bidiControl =
        (character >= 0x202A && character <= 0x202E) || (character >= 0x2066 && character <= 0x2069);
    const bool separator = character == 0x2028 || character == 0x2029;
    // The mask test catches the last two code points of every plane, such as U+FFFE, U+FFFF and
    // U+1FFFE.
    const bool nonCharacter = (character >= 0xFDD0 && character <= 0xFDEF) || (character & 0xFFFE) == 0xFFFE;
    return control || bidiControl || separator || nonCharacter;
}

std::string CleanName(std::string_view utf8) {
    std::string clean;
    clean.reserve(utf8.size());
    while (!utf8.empty()) {
        const auto [length, character] = NextCodePoint(utf8);
        // A malformed sequence drops only its first byte, and decoding resumes at the next one: E9
        // 41 drops E9 and keeps "A".
        if (length == 0) {
            utf8.remove_prefix(1);
            continue;
        }
        if (!IsRemovedFromNames(character))
            clean.append(utf8.substr(0, length));
        utf8.remove_prefix(length);
    }
    return clean;
}

std::string TrimBlanks(std::string_view text) {
    // Only the space character is trimmed; tabs or other blanks at the ends stay.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    // Example: "  1984 " gives first 2 and last 5, so the substring is "1984".
    return std::string(text.substr(first, last - first + 1));
}

std::optional<CalendarDate> ParseBirthDate(std::string_view day, std::string_view month, std::string_view year) {
    const auto dayValue = WholeNumber(day);
    const auto yearValue = WholeNumber(year);
    int monthValue = 0;
    // Exact, case-sensitive match on the full English month name: "january" or "Jan" leaves 0,
    // which gives no date.
    for (std::size_t index = 0; index < MonthNames.size(); ++index) {
        if (MonthNames[index] == month)
            monthValue = static_cast<int>(index) + 1;
    }
    // The year must be at least 1 and the day must lie within its month, so 31 April and 29
    // February 2023 give nothing.
    if (!dayValue || !yearValue || monthValue == 0 || *yearValue < 1 || *dayValue < 1 ||
        *dayValue > DaysInMonth(*yearValue, monthValue))
        return std::nullopt;
    return CalendarDate{*yearValue, monthValue, *dayValue};
}

KuaReading CaptureReading(const DetailsEntries& entries) {
    KuaReading reading;
    // The name is cleaned before trimming, so blanks that were next to removed characters are
    // trimmed too: "\t Ann" becomes " Ann", then "Ann".
    reading.personName = TrimBlanks(CleanName(entries.name));
    // Any entry other than male is stored as "Female".
    reading.sex = entries.male ? "Male" : "Female";
    reading.birthDay = TrimBlanks(entries.day);
    reading.birthMonth = TrimBlanks(entries.month);
    reading.birthYear = TrimBlanks(entries.year);
    reading.birthDate = ParseBirthDate(reading.birthDay, reading.birthMonth, reading.birthYear);
    return reading;
}

void Reckon(KuaReading& reading) {
    // birthYear is replaced by ApplyYearRule's result for the birth month, while birthDate keeps
    // the year as entered.
    reading.birthYear = ApplyYearRule(reading.birthYear, reading.birthMonth);
    // The profile is filled only when a Kua number results; the element portrait and the pictures
    // are filled in either case.
    if (const auto kua = CalculateKuaNumber(KuaYearDigits(reading.birthYear), reading.sex))
        FillKuaProfile(reading, *kua);
    DescribeElement(reading);
    ShowProfilePictures(reading);
}

KuaReading MakeReading(const DetailsEntries& entries) {
    KuaReading reading = CaptureReading(entries);
    Reckon(reading);
    return reading;
}

std::string NameLine(std::string_view sex, std::string_view personName) {
    // Any sex text other than exactly "Male" gives "Ms. ".
    std::string line = sex == "Male" ? "Mr. " : "Ms. ";
    line += personName;
    return line;
}

} // namespace velmora
