// The typed columns beside the delivered texts: numbers with a decimal comma, calendar dates.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "load/TypedValues.h"

namespace validador::load {
namespace {

// One input text and its expected typed value; nullopt where the text must be refused.
struct TypedCase {
  std::string text;
  std::optional<std::string> value;
};

class NumberOfTest : public ::testing::TestWithParam<TypedCase> {};

TEST_P(NumberOfTest, ReadsTheText) { EXPECT_EQ(NumberOf(GetParam().text), GetParam().value); }

// A single decimal comma becomes a point and digits stay as written ("0012" keeps its zeros); '+'
// is dropped, '-' kept. Thousands points, a comma with no digit on one side, spaces, exponents, a
// lone sign and the empty text are refused.
INSTANTIATE_TEST_SUITE_P(Texts, NumberOfTest,
                         ::testing::Values(TypedCase{"1500,00", "1500.00"}, TypedCase{"42", "42"},
                                           TypedCase{"0012", "0012"}, TypedCase{"-3,5", "-3.5"},
                                           TypedCase{"+7", "7"}, TypedCase{"", std::nullopt},
                                           TypedCase{"12.345,67", std::nullopt},
                                           TypedCase{"1,", std::nullopt}, TypedCase{",5", std::nullopt},
                                           TypedCase{" 12", std::nullopt}, TypedCase{"1,2,3", std::nullopt},
                                           TypedCase{"-", std::nullopt}, TypedCase{"1e5", std::nullopt}));

class DateOfTest : public ::testing::TestWithParam<TypedCase> {};

TEST_P(DateOfTest, ReadsTheText) { EXPECT_EQ(DateOf(GetParam().text), GetParam().value); }

// Texts are DDMMYYYY, or seven digits when the day has one ("5012024" gives 2024-01-05). Leap
// years follow the Gregorian rule: 1900 is refused, 2000 accepted. Day or month zero, month 13,
// April 31, year 0000, blanks, separators and nine digits are refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, DateOfTest,
    ::testing::Values(TypedCase{"05012024", "2024-01-05"}, TypedCase{"5012024", "2024-01-05"},
                      TypedCase{"29022024", "2024-02-29"}, TypedCase{"31122099", "2099-12-31"},
                      TypedCase{"29022023", std::nullopt},  // not a leap year
                      TypedCase{"29021900", std::nullopt}, TypedCase{"29022000", "2000-02-29"},
                      TypedCase{"31042024", std::nullopt}, TypedCase{"05002024", std::nullopt},
                      TypedCase{"00012024", std::nullopt}, TypedCase{"05130000", std::nullopt},
                      TypedCase{"01010000", std::nullopt}, TypedCase{"", std::nullopt},
                      TypedCase{"        ", std::nullopt}, TypedCase{"5-1-2024", std::nullopt},
                      TypedCase{"050120240", std::nullopt}));

}  // namespace
}  // namespace validador::load
