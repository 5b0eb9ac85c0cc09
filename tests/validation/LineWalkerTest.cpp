// The lines of a file handed on whole from its blocks, however the blocks cut them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "validation/scan/LineWalker.h"

namespace validador {
namespace {

using Lines = std::vector<std::pair<std::string, bool>>;

// Feeds the blocks in order and then calls Finish, which hands on a last line that has no end; it
// records each line with the flag the walker passed, which the long-line test reads as the line
// having been cut.
Lines Walk(const std::vector<std::string>& blocks) {
  Lines lines;
  LineWalker walker(
      [&lines](std::string_view line, bool cut) { lines.emplace_back(std::string(line), cut); });
  for (const std::string& block : blocks) walker.Feed(block);
  walker.Finish();
  return lines;
}

struct WalkCase {
  std::string name;
  std::vector<std::string> blocks;
  Lines lines;
};

class LineWalkerTest : public ::testing::TestWithParam<WalkCase> {};

TEST_P(LineWalkerTest, HandsOnEveryLine) { EXPECT_EQ(Walk(GetParam().blocks), GetParam().lines); }

// Only CR LF or a lone CR ends a line, and a lone LF stays in the text, so "a\nb\r\n" gives the
// single line "a\nb". A CR that closes one block and an LF that opens the next still make one end,
// not an extra empty line. Empty blocks hand on nothing.
INSTANTIATE_TEST_SUITE_P(
    Blocks, LineWalkerTest,
    ::testing::Values(
        WalkCase{"CrLf", {"a\r\nb\r\n"}, {{"a", false}, {"b", false}}},
        WalkCase{"CrAlone", {"a\rb\r"}, {{"a", false}, {"b", false}}},
        WalkCase{"LineFeedAloneIsText", {"a\nb\r\n"}, {{"a\nb", false}}},
        WalkCase{"LastLineWithoutEnd", {"a\r\nb"}, {{"a", false}, {"b", false}}},
        WalkCase{"EmptyLines", {"\r\n\r\nx\r\n"}, {{"", false}, {"", false}, {"x", false}}},
        WalkCase{"CrEndsABlockLineFeedOpensTheNext", {"a\r", "\nb\r\n"}, {{"a", false}, {"b", false}}},
        WalkCase{"LineAcrossThreeBlocks", {"ab", "cd", "e\r\nf"}, {{"abcde", false}, {"f", false}}},
        WalkCase{"EmptyFile", {}, {}}, WalkCase{"EmptyBlocks", {"", "a", "", "\r\n", ""}, {{"a", false}}}),
    [](const ::testing::TestParamInfo<WalkCase>& paramInfo) { return paramInfo.param.name; });

// The first walk is one block of kLineCap + 10 bytes: the line comes out as its first kLineCap
// bytes with the flag set, the 10 bytes past the cap are dropped, and "ok" after it is unaffected.
// The second walk splits the same line at byte 1000 across two blocks.
TEST(LineWalker, LongLinesAreCutAndMarkedWholeOrGathered) {
  const std::string longLine(LineWalker::kLineCap + 10, 'x');
  const Lines whole = Walk({longLine + "\r\nok\r\n"});
  ASSERT_EQ(whole.size(), 2u);
  EXPECT_EQ(whole[0].first.size(), LineWalker::kLineCap);
  EXPECT_TRUE(whole[0].second);
  EXPECT_EQ(whole[1], std::make_pair(std::string("ok"), false));
  // Here "ok" has no line end, so it reaches the walker only through Finish.
  const Lines gathered = Walk({longLine.substr(0, 1000), longLine.substr(1000) + "\r\n", "ok"});
  ASSERT_EQ(gathered.size(), 2u);
  EXPECT_EQ(gathered[0].first, longLine.substr(0, LineWalker::kLineCap));
  EXPECT_TRUE(gathered[0].second);
  EXPECT_EQ(gathered[1], std::make_pair(std::string("ok"), false));
}

// Random texts cut at random places give the lines the whole text gives.
TEST(LineWalker, AnyCutGivesTheSameLines) {
  // The fixed seed makes every round repeat exactly when a failure is rerun.
  std::mt19937 random(7);
  // CR and LF are both in the alphabet, so cuts often fall between a CR and its LF, and lone LFs
  // and CRs mix with CR LF pairs.
  const std::string alphabet = "ab\t\r\n";
  for (int round = 0; round < 300; ++round) {
    std::string text(random() % 60, ' ');
    for (char& c : text) c = alphabet[random() % alphabet.size()];
    std::vector<std::string> blocks;
    for (std::size_t at = 0; at < text.size();) {
      // Blocks are 1 to 7 bytes, and the min shortens the last block so it ends at the text's end.
      const std::size_t size = std::min<std::size_t>(1 + random() % 7, text.size() - at);
      blocks.push_back(text.substr(at, size));
      at += size;
    }
    EXPECT_EQ(Walk(blocks), Walk({text})) << round;
  }
}

}  // namespace
}  // namespace validador
