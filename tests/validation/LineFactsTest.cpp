// Joining the findings of runs of lines in file order: the later run's line numbers are
// moved past the earlier run's lines, in 64 bits, and what the pre-scan or the run
// would no longer look at is not taken.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "validation/scan/LineFacts.h"

namespace validador {
namespace {

// These values sit just past the 32-bit signed and unsigned limits, so any line number that
// wrapped around would show in the results.
constexpr std::int64_t k2To31 = std::int64_t{1} << 31;
constexpr std::int64_t k2To32 = std::int64_t{1} << 32;

LineFacts Facts(std::int64_t count, std::int64_t wrongBank = 0, std::int64_t wrongLetter = 0,
                std::int64_t fault = 0, std::string message = {}) {
  LineFacts facts;
  facts.count = count;
  facts.firstWrongBank = wrongBank;
  facts.lastWrongLetter = wrongLetter;
  facts.firstFault = fault;
  // Without a fault the kind is None. A fault with a message is a Record fault, and one without is
  // FieldCount, as in the plain loops of the scan test.
  facts.fault = fault == 0 ? RunFault::None : message.empty() ? RunFault::FieldCount : RunFault::Record;
  facts.MensagemErro = std::move(message);
  return facts;
}

struct JoinCase {
  const char* name;
  std::vector<LineFacts> runs;  // joined in this order
  LineFacts joined;
};

class LineFactsJoin : public ::testing::TestWithParam<JoinCase> {};

TEST_P(LineFactsJoin, NumbersTheLaterLinesAfterTheEarlierOnes) {
  LineFacts joined;
  // The runs are appended in order onto an empty LineFacts, as consecutive stretches of one file.
  for (LineFacts run : GetParam().runs) joined.Append(std::move(run));
  const LineFacts& expected = GetParam().joined;
  EXPECT_EQ(joined.count, expected.count);
  EXPECT_EQ(joined.firstWrongBank, expected.firstWrongBank);
  EXPECT_EQ(joined.lastWrongLetter, expected.lastWrongLetter);
  EXPECT_EQ(joined.firstFault, expected.firstFault);
  EXPECT_EQ(joined.fault, expected.fault);
  EXPECT_EQ(joined.MensagemErro, expected.MensagemErro);
  EXPECT_EQ(joined.PreScanLines(), expected.PreScanLines());
}

// For SmallRuns: the count is 3+4+2=9, the second run's wrong letter at 2 becomes 3+2=5, and the
// third run's wrong bank at 1 becomes 7+1=8. In NothingPastAWrongBank the later run's bank and
// letter are dropped. In OnlyTheFirstFault the later fault is dropped.
INSTANTIATE_TEST_SUITE_P(
    Runs, LineFactsJoin,
    ::testing::Values(
        JoinCase{"SmallRuns", {Facts(3), Facts(4, 0, 2), Facts(2, 1)}, Facts(9, 8, 5)},
        JoinCase{"WrongBankPast2To31", {Facts(k2To31 + 3), Facts(10, 4)}, Facts(k2To31 + 13, k2To31 + 7)},
        JoinCase{"WrongLetterPast2To32",
                 {Facts(k2To32 - 1), Facts(1), Facts(5, 0, 2)},
                 Facts(k2To32 + 5, 0, k2To32 + 2)},
        JoinCase{"RecordFaultPast2To32",
                 {Facts(3'000'000'000), Facts(k2To32), Facts(9, 0, 0, 5, "Dia inv\xE1lido")},
                 Facts(3'000'000'009 + k2To32, 0, 0, 3'000'000'005 + k2To32, "Dia inv\xE1lido")},
        JoinCase{"FieldCountFaultPast2To31",
                 {Facts(k2To31), Facts(1, 0, 0, 1)},
                 Facts(k2To31 + 1, 0, 0, k2To31 + 1)},
        JoinCase{"NothingPastAWrongBankCounts", {Facts(k2To31, 7), Facts(5, 2, 3)}, Facts(k2To31 + 5, 7, 0)},
        JoinCase{"OnlyTheFirstFaultCounts",
                 {Facts(k2To32, 0, 0, 9, "Dia inv\xE1lido"), Facts(5, 0, 0, 1, "M\xEAs inv\xE1lido")},
                 Facts(k2To32 + 5, 0, 0, 9, "Dia inv\xE1lido")}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
}  // namespace validador
