// The quick line check against the exact rules, line by line: the valid record of each
// layout and near misses of it (one byte off in each kind of field, a tab too many or too
// few, bytes above 127, wrong bank or letter). The check passes a line only where the
// exact rules find nothing wrong, at every level this processor has, wherever the line
// sits among the 64-byte chunks; and generated records that the rules find right mostly
// pass it.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "validation/QuickJudgeLevels.h"
#include "validation/RecordMaker.h"
#include "validation/RecordSamples.h"
#include "validation/rows/LineRows.h"
#include "validation/rules/SeparaCampos.h"
#include "validation/scan/ByteClassMasks.h"
#include "validation/scan/LineFacts.h"
#include "validation/scan/LineJudge.h"
#include "validation/scan/QuickJudgeLevel.h"

namespace validador {
namespace {

using samples::ForcedQuickLevel;

constexpr const char* kBank = "001";

const LineJudge& JudgeOf(RecordTypeIndex type) {
  static const std::vector<LineJudge> judges = [] {
    std::vector<LineJudge> all;
    all.reserve(kRecordTypeCount);
    for (int t = 0; t < kRecordTypeCount; ++t)
      all.emplace_back(static_cast<RecordTypeIndex>(t), kBank, JudgeMode::PreScanAndRun);
    return all;
  }();
  return judges[type];
}

// Whether the exact rules find nothing wrong with the line: no row of the listing.
bool ExactlyRight(RecordTypeIndex type, std::string_view line) {
  LineFacts facts;
  TRetorno fields;
  LineRows rows;
  JudgeOf(type).JudgeAndList(line, facts, fields, rows);
  return rows.linesWithError == 0;
}

// The quick check of the line put `offset` bytes into the classified bytes, after tabs
// and before the next line's tabs and digits, which are not the line's.
bool QuickPasses(const LineJudge& judge, const std::string& line, std::size_t offset) {
  std::string bytes = std::string(offset, '\t') + line + "\r\t9,\t9\r";
  bytes.resize((bytes.size() + kClassChunk - 1) / kClassChunk * kClassChunk, '\t');
  const std::size_t chunks = bytes.size() / kClassChunk;
  std::vector<ByteClassMasks> masks(chunks + 1);
  ClassifierInUse()(bytes.data(), chunks, masks.data());
  return judge.Quick().Passes(bytes.data(), masks.data(), offset, offset + line.size());
}

bool QuickPasses(RecordTypeIndex type, const std::string& line, std::size_t offset) {
  return QuickPasses(JudgeOf(type), line, offset);
}

std::string LineOf(const samples::Values& values) {
  std::string line;
  for (std::size_t i = 0; i < values.size(); ++i) line += (i == 0 ? "" : "\t") + values[i];
  return line;
}

struct Case {
  RecordTypeIndex type;
  std::vector<samples::Change> changes;
  bool quickPasses;
  bool exactlyRight;
  std::string extra = {};  // appended to the line
  std::size_t cut = 0;     // bytes taken off its end
};

std::string LineOf(const Case& c) {
  samples::Values values = samples::ValidRecord(c.type);
  for (const auto& [position, value] : c.changes) values.at(position) = value;
  const std::string line = LineOf(values) + c.extra;
  return line.substr(0, line.size() - c.cut);
}

// Field positions of the statement (E): 1 bank, 2 branch, 3 account, 4 account type,
// 5 statement key, 6 history, 7 date, 8 document, 9 amount, 10 nature.
const std::vector<Case> kCases = {
    {rtA, {}, true, true},
    {rtB, {}, true, true},
    {rtC, {}, true, true},
    {rtE, {}, true, true},
    {rtI, {}, true, true},
    {rtO, {}, true, true},
    {rtT, {}, true, true},
    {rtY, {}, true, true},
    // bank number and type letter
    {rtE, {{1, "002"}}, false, false},
    {rtE, {{0, "e"}}, false, false},
    {rtI, {{2, "999"}}, true, true},
    // field count
    {rtE, {}, false, false, "\t"},
    {rtE, {{10, "C\tD"}}, false, false},
    {rtC, {}, false, false, "\t"},
    {rtY, {}, false, false, "", 6},
    {rtY, {}, true, true, "", 1},
    // digits only
    {rtE, {{3, ""}}, true, true},
    {rtE, {{3, "12a45"}}, false, false},
    {rtE,
     {{3,
       "12\xB9"
       "45"}},
     false,
     false},
    {rtE, {{2, "00001"}}, false, false},
    {rtE, {{5, "9999999999"}}, true, true},
    {rtE, {{5, "99999 9999"}}, false, false},
    // numeric: a comma in a money field; digits, hyphens and slashes
    {rtE, {{9, "-1,5"}}, true, true},
    {rtE, {{9, "10050"}}, false, false},
    {rtE, {{9, "100.50"}}, false, false},
    {rtE, {{9, "1+1,0"}}, false, true},
    {rtE, {{9, ""}}, false, false},
    {rtE, {{8, "12/3-4"}}, true, true},
    {rtE, {{8, "12 3"}}, false, false},
    {rtE, {{8, "12\xAC"}}, false, true},
    {rtE, {{8, "123456789012345678901"}}, false, false},
    {rtB, {{22, ""}}, true, true},
    {rtT, {{22, ""}}, false, false},
    {rtI, {{8, ""}}, false, false},
    {rtI, {{8, "1,0"}}, true, true},
    // dates
    {rtE, {{7, ""}}, true, true},
    {rtE, {{7, "1032007"}}, true, true},
    {rtE, {{7, "29022008"}}, true, true},
    {rtE, {{7, "29022007"}}, false, false},
    {rtE, {{7, "00002007"}}, true, true},
    {rtE, {{7, "00012007"}}, true, true},
    {rtE, {{7, "31012007"}}, true, true},
    {rtE, {{7, "30042007"}}, true, true},
    {rtE, {{7, "31042007"}}, false, false},
    {rtE, {{7, "30022000"}}, false, false},
    {rtE, {{7, "29021900"}}, false, false},
    {rtE, {{7, "29022000"}}, true, true},
    {rtE, {{7, "3112007"}}, true, true},
    {rtE, {{7, "99002007"}}, true, true},
    {rtE, {{7, "01132007"}}, false, false},
    {rtE, {{7, "        "}}, false, false},
    {rtE, {{7, "150320071"}}, false, false},
    {rtE, {{7, "15/03/07"}}, false, false},
    {rtE, {{7, "+1032007"}}, false, true},
    // text: no blank or control byte at either end; bytes above 127 are kept
    {rtE, {{6, "Dep\xF3sito"}}, true, true},
    {rtE, {{6, "\xA0x\xA0"}}, true, true},
    {rtE, {{6, ""}}, true, true},
    {rtE, {{6, " Deposito"}}, false, false},
    {rtE, {{6, "Deposito "}}, false, false},
    {rtE, {{6, "Deposito\n"}}, false, false},
    {rtE, {{6, "Dep\nos\x1Fito"}}, true, true},
    {rtE, {{6, std::string(50, 'x')}}, true, true},
    {rtE, {{6, std::string(51, 'x')}}, false, false},
    // rules tied to a field's name
    {rtE, {{10, "D"}}, true, true},
    {rtE, {{10, "X"}}, false, false},
    {rtE, {{10, "c"}}, false, false},
    {rtE, {{10, ""}}, false, false},
    {rtE, {{4, "4"}}, true, true},
    {rtE, {{4, "5"}}, false, false},
    {rtE, {{4, "01"}}, false, false},
    {rtC, {{4, "4"}}, true, true},
    {rtC, {{4, "0"}}, false, false},
    {rtT, {{6, "7"}}, true, true},
    {rtT, {{6, "X"}}, false, false},
    {rtT, {{6, ""}}, false, false},
    {rtB, {{6, "L"}}, true, true},
};

class QuickLineCheckLevel : public ::testing::TestWithParam<QuickJudgeLevel> {};

TEST_P(QuickLineCheckLevel, PassesOnlyWhatTheExactRulesFindRight) {
  const ForcedQuickLevel level(GetParam());
  if (!level.forced) GTEST_SKIP() << "this processor lacks the level";
  for (const Case& c : kCases) {
    const std::string line = LineOf(c);
    SCOPED_TRACE(std::string(1, LayoutCatalogue::Instance().LetraTipo(c.type)) + ": " + line);
    EXPECT_EQ(ExactlyRight(c.type, line), c.exactlyRight);
    for (const std::size_t offset : {0, 1, 2, 31, 62, 63, 64, 100}) {
      EXPECT_EQ(QuickPasses(c.type, line, offset), c.quickPasses) << "at offset " << offset;
    }
  }
}

TEST_P(QuickLineCheckLevel, GeneratedRecordsPassOnlyWhenRightAndMostlyWhenRight) {
  const ForcedQuickLevel level(GetParam());
  if (!level.forced) GTEST_SKIP() << "this processor lacks the level";
  for (int t = 0; t < kRecordTypeCount; ++t) {
    const auto type = static_cast<RecordTypeIndex>(t);
    samples::RecordMaker maker(0x0C0FFEEu + static_cast<unsigned>(t));
    int right = 0;
    int passed = 0;
    for (int n = 0; n < 4000; ++n) {
      samples::Values values = maker.Values(type);
      if (type != rtI) values.at(1) = kBank;
      const std::string line = maker.Line(values);
      const bool exact = ExactlyRight(type, line);
      const bool quick = QuickPasses(type, line, static_cast<std::size_t>(n % 64));
      ASSERT_TRUE(exact || !quick) << "passed a wrong line of " << t << ": " << line;
      right += exact ? 1 : 0;
      passed += quick ? 1 : 0;
    }
    EXPECT_GT(right, 200) << "type " << t;
    EXPECT_GE(passed * 100, right * 80)
        << "type " << t << ": " << passed << " of " << right << " right lines";
  }
}

// A line that opens with its letter and a bank number of three characters is compared whole
// at its opening; any other bank goes through the checks one by one, as a typed bank number
// of another length does.
TEST_P(QuickLineCheckLevel, BankNumbersOfOtherLengthsAsTheExactRulesJudgeThem) {
  const ForcedQuickLevel level(GetParam());
  if (!level.forced) GTEST_SKIP() << "this processor lacks the level";
  for (const std::string bank : {"1", "01", "0011", "001"}) {
    const LineJudge judge(rtE, bank, JudgeMode::PreScanAndRun);
    for (const std::string& lineBank : {std::string("001"), bank, bank + "\t", std::string("00")}) {
      samples::Values values = samples::ValidRecord(rtE);
      values.at(1) = lineBank;
      const std::string line = LineOf(values);
      SCOPED_TRACE("bank " + bank + ", line " + line);
      LineFacts facts;
      TRetorno fields;
      LineRows rows;
      judge.JudgeAndList(line, facts, fields, rows);
      const bool exact = rows.linesWithError == 0;
      EXPECT_EQ(exact, bank == "001" && lineBank == "001");
      for (const std::size_t offset : {0, 59, 63}) EXPECT_EQ(QuickPasses(judge, line, offset), exact);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, QuickLineCheckLevel, ::testing::ValuesIn(samples::kQuickLevels),
                         [](const auto& tested) { return samples::NameOf(tested.param); });

}  // namespace
}  // namespace validador
