/*
 * Computes the Kua number in three steps that run in order. Births in January or February move to
 * the previous year, the year's third and fourth characters are taken, and those digits are then
 * reduced by sex.
 */
#include "reckoning/KuaNumber.h"

#include <charconv>

namespace velmora {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Adds the first and last decimal digit of a value of two digits; one digit stays as it is.
int ReduceOnce(int value) {
    return value >= 10 ? value / 10 + value % 10 : value;
}

} // namespace

std::string ApplyYearRule(std::string_view birthYear, std::string_view birthMonth) {
    // Example: ("1969", "February") gives "1968". Text that is not wholly a number, such as "
    // 1969", comes back unchanged.
    if (birthMonth != "January" && birthMonth != "February")
        return std::string(birthYear);
    int year = 0;
    const auto [end, error] = std::from_chars(birthYear.data(), birthYear.data() + birthYear.size(), year);
    if (error != std::errc() || end != birthYear.data() + birthYear.size())
        return std::string(birthYear);
    return std::to_string(year - 1);
}

std::string KuaYearDigits(std::string_view kuaYear) {
    if (kuaYear.size() <= 2)
        return {};
    // Example: "1969" gives "69". A three-character year yields only one character.
    return std::string(kuaYear.substr(2, 2));
}

std::optional<int> CalculateKuaNumber(std::string_view kuaYearDigits, std::string_view sex) {
    if (kuaYearDigits.empty() || !IsDigit(kuaYearDigits.front()) || !IsDigit(kuaYearDigits.back()))
        return std::nullopt;
    // Only the first and last characters are used, so a single digit counts twice.
    const int sum = (kuaYearDigits.front() - '0') + (kuaYearDigits.back() - '0');
    const int reduced = ReduceOnce(sum);
    // Any sex other than exactly "Male" takes the plus-five branch. Example: for "69", 6 plus 9 is
    // 15, which reduces to 6; Male then gives 4, and Female gives 11, which reduces to 2.
    const int bySex = sex == "Male" ? 10 - reduced : reduced + 5;
    return ReduceOnce(bySex);
}

} // namespace velmora
