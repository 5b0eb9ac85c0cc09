#pragma once
// The typed reading of a delivered text, for the columns beside the text: a number with an
// optional decimal comma, and a calendar date written day, month, year.

#include <optional>
#include <string>
#include <string_view>

namespace validador::load {

// "1500,00" -> "1500.00", "-3" -> "-3": digits with an optional sign and an optional comma
// followed by digits. Anything else (blanks, a dot, an empty text) is no number.
std::optional<std::string> NumberOf(std::string_view text);

// "05012024" and "5012024" -> "2024-01-05": 7 or 8 digits that make a day of the calendar
// (year 1 to 9999). A month 00, a day 00 or 31 February is no date.
std::optional<std::string> DateOf(std::string_view text);

}  // namespace validador::load
