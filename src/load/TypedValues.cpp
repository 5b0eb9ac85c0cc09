/*
 * Reads delivered texts into canonical typed forms. NumberOf checks an optional sign, whole digits
 * and optional fraction digits, and turns the decimal comma into a dot. DateOf takes 7 or 8 digits
 * as day, two-digit month and four-digit year, checks them against the calendar and rewrites them
 * as year-month-day. Anything either rejects yields nullopt.
 */
#include "load/TypedValues.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace validador::load {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

int DigitsValue(std::string_view digits) {
  int value = 0;
  // DateOf passes at most four digits, so the int cannot overflow.
  for (const char digit : digits) value = value * 10 + (digit - '0');
  return value;
}

// Gregorian rule: 1900 is not a leap year, 2000 is.
bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DaysIn(int month, int year) {
  constexpr std::array<int, 13> kDays = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Index 0 is unused so a month indexes directly; DateOf's checks keep month within 1 to 12
  // before this is reached.
  return kDays[static_cast<std::size_t>(month)] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

}  // namespace

std::optional<std::string> NumberOf(std::string_view text) {
  std::string number;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    if (text.front() == '-') number += '-';
    text.remove_prefix(1);
  }
  const std::size_t comma = text.find(',');
  const std::string_view whole = text.substr(0, comma);
  // The whole part must not be empty: "-", ",5" and "+,5" are rejected.
  if (!AllDigits(whole)) return std::nullopt;
  number.append(whole);
  if (comma == std::string_view::npos) return number;
  const std::string_view fraction = text.substr(comma + 1);
  // A trailing comma, as in "12,", leaves an empty fraction and is rejected.
  if (!AllDigits(fraction)) return std::nullopt;
  number += '.';
  number.append(fraction);
  return number;
}

std::optional<std::string> DateOf(std::string_view text) {
  if ((text.size() != 7 && text.size() != 8) || !AllDigits(text)) return std::nullopt;
  // Month and year are always the last six digits, and the day is whatever precedes them:
  // "5012024" gives day 5, month 1, year 2024.
  const std::size_t dayLength = text.size() - 6;
  const int day = DigitsValue(text.substr(0, dayLength));
  const int month = DigitsValue(text.substr(dayLength, 2));
  const int year = DigitsValue(text.substr(dayLength + 2));
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysIn(month, year)) return std::nullopt;
  std::string iso(text.substr(dayLength + 2));
  iso += '-';
  iso.append(text.substr(dayLength, 2));
  iso += '-';
  // Pads a one-digit day, so both forms give the same ISO text.
  if (dayLength == 1) iso += '0';
  iso.append(text.substr(0, dayLength));
  return iso;
}

}  // namespace validador::load
