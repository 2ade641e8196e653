#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// January and February births count as the year before. Returns the Kua year as text;
// any other month, or a year that is not a number, gives the year back unchanged.
std::string ApplyYearRule(std::string_view birthYear, std::string_view birthMonth);

// The third and fourth characters of the (Kua) year: "69" for "1969".
std::string KuaYearDigits(std::string_view kuaYear);

// The Eight Mansions rule: digits added and reduced to one digit, then ten minus it for a man
// and it plus five for anyone else, reduced again. 5 stays 5. Empty when the digits are not
// two decimal digits.
std::optional<int> CalculateKuaNumber(std::string_view kuaYearDigits, std::string_view sex);

} // namespace velmora
