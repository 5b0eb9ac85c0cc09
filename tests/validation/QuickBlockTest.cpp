// Blocks judged with the quick check at each level this processor has against the same
// blocks judged by the exact rules alone: the same verdict, field for field (facts, rows
// of the listing, head and tail). The files hold right and wrong lines of every layout,
// every kind of line end, a line feed alone inside a line, empty lines, a line longer
// than the stretch the bytes are classified in, and the blocks cut them anywhere.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "validation/QuickJudgeLevels.h"
#include "validation/RecordMaker.h"
#include "validation/RecordSamples.h"
#include "validation/VerdictText.h"
#include "validation/scan/BlockVerdict.h"
#include "validation/scan/LineJudge.h"
#include "validation/scan/QuickJudgeLevel.h"

namespace validador {
namespace {

using samples::ForcedQuickLevel;

constexpr const char* kBank = "001";

// Lines of the type, right ones (the bank made right) among wrong ones, with every kind of
// line end; now and then an empty line, a line feed alone, a line longer than 16 KiB.
std::string File(RecordTypeIndex type, std::uint64_t seed) {
  samples::RecordMaker maker(seed);
  std::mt19937_64 random(seed);
  std::string bytes;
  for (int n = 0; n < 700; ++n) {
    samples::Values values = random() % 3 == 0 ? maker.Values(type) : samples::ValidRecord(type);
    if (type != rtI && random() % 50 != 0) values.at(1) = kBank;
    if (random() % 40 == 0) values.back() += "\nmais";
    if (random() % 150 == 0) values.back() = std::string(20000 + random() % 5000, 'x');
    bytes += maker.Line(values);
    static constexpr const char* kEnds[] = {"\r\n", "\r\n", "\r", "\r\r\n", "\n\r\n"};
    bytes += kEnds[random() % 5];
  }
  return bytes;
}

// The verdicts of the file's blocks, cut at sizes drawn from the seed.
std::vector<std::string> Verdicts(std::string_view bytes, const LineJudge& judge, bool listing,
                                  std::uint64_t seed) {
  std::mt19937_64 random(seed);
  std::vector<std::string> verdicts;
  bool startsLine = true;
  while (!bytes.empty()) {
    const std::size_t size = random() % 4 == 0 ? 1 + random() % 200 : 1 + random() % 70000;
    const std::string_view block = bytes.substr(0, size);
    const bool skipLineFeed = random() % 2 == 0;
    verdicts.push_back(samples::TextOf(JudgeBlock(block, startsLine, skipLineFeed, judge, {listing, -1})));
    startsLine = random() % 2 == 0;
    bytes.remove_prefix(block.size());
  }
  return verdicts;
}

class QuickBlockLevel : public ::testing::TestWithParam<QuickJudgeLevel> {};

TEST_P(QuickBlockLevel, JudgesBlocksAsTheExactRulesAlone) {
  ASSERT_TRUE(QuickJudgeLevelAvailable(QuickJudgeLevel::ExactOnly));
  if (!QuickJudgeLevelAvailable(GetParam())) GTEST_SKIP() << "this processor lacks the level";
  for (int t = 0; t < kRecordTypeCount; ++t) {
    const auto type = static_cast<RecordTypeIndex>(t);
    const std::string bytes = File(type, 0xB10C + static_cast<unsigned>(t));
    for (const JudgeMode mode : {JudgeMode::PreScan, JudgeMode::PreScanAndRun}) {
      const LineJudge judge(type, kBank, mode);
      for (const bool listing : {false, true}) {
        for (std::uint64_t cuts = 1; cuts <= 3; ++cuts) {
          std::vector<std::string> exact;
          {
            const ForcedQuickLevel level(QuickJudgeLevel::ExactOnly);
            exact = Verdicts(bytes, judge, listing, cuts);
          }
          const ForcedQuickLevel level(GetParam());
          ASSERT_TRUE(level.forced);
          const std::vector<std::string> quick = Verdicts(bytes, judge, listing, cuts);
          ASSERT_EQ(quick.size(), exact.size());
          for (std::size_t i = 0; i < quick.size(); ++i) {
            ASSERT_EQ(quick[i], exact[i])
                << "type " << t << ", listing " << listing << ", cuts " << cuts << ", block " << i;
          }
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, QuickBlockLevel, ::testing::ValuesIn(samples::kQuickLevels),
                         [](const auto& tested) { return samples::NameOf(tested.param); });

}  // namespace
}  // namespace validador
