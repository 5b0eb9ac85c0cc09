/*
 * Checks the line rule both in memory with SplitLines and through LineReader reading a file in
 * blocks. CR ends a line, and one LF right after that CR is skipped. A lone LF is an ordinary
 * byte, byte 26 ends the data, and a final break adds no empty line. The block tests place CR, LF,
 * byte 26 and long lines at the border between blocks. The error tests cover a missing file, a
 * folder and reading after Close.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "support/TempDir.h"
#include "validation/scan/LineReader.h"

namespace validador {
namespace {

using Lines = std::vector<std::string>;
// The block size is used to build lines that end or begin exactly at a block border.
constexpr std::size_t kBlock = LineReader::kBlockSize;

// Every line of a file through the reader, copied out.
Lines ReadLines(const std::string& path) {
  LineReader reader(path);
  Lines lines;
  std::string_view line;
  while (reader.Next(line)) lines.emplace_back(line);
  return lines;
}

Lines ReadBytesThroughFile(std::string_view bytes) {
  // The lines are copied, and the reader is closed by the time this returns, so the folder can go
  // away.
  testsupport::TempDir dir;
  return ReadLines(dir.Write("data.txt", bytes));
}

struct LineCase {
  const char* name;
  std::string bytes;
  Lines lines;
};

class LineRule : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineRule, InMemory) { EXPECT_EQ(SplitLines(GetParam().bytes), GetParam().lines); }

// Each case is also run through a file, so the block reader must agree with the in-memory rule.
TEST_P(LineRule, FromFile) { EXPECT_EQ(ReadBytesThroughFile(GetParam().bytes), GetParam().lines); }

using namespace std::string_literals;

// In OnlyOneLineFeedSkipped, "a\r\n\nb": the CR LF ends "a", and the next LF does not follow a CR,
// so it opens "\nb". Every case with a byte 26 drops everything from that byte on.
INSTANTIATE_TEST_SUITE_P(Cases, LineRule,
                         ::testing::Values(LineCase{"EmptyFile", "", {}},
                                           LineCase{"NoFinalBreak", "a\r\nb", {"a", "b"}},
                                           LineCase{"FinalBreakGivesNoEmptyLine", "a\r\nb\r\n", {"a", "b"}},
                                           LineCase{"CarriageReturnAlone", "a\rb\r", {"a", "b"}},
                                           LineCase{"LoneLineFeedIsAByte", "a\nb\nc", {"a\nb\nc"}},
                                           LineCase{"LineFeedBeforeCarriageReturn", "a\n\r\nb", {"a\n", "b"}},
                                           LineCase{"OnlyOneLineFeedSkipped", "a\r\n\nb", {"a", "\nb"}},
                                           LineCase{"EmptyLines", "\r\n\r\n", {"", ""}},
                                           LineCase{"CrCr", "\r\r", {"", ""}},
                                           LineCase{"LoneBreak", "\r\n", {""}},
                                           LineCase{"CtrlZAtStart",
                                                    "\x1A"
                                                    "a\r\nb",
                                                    {}},
                                           LineCase{"CtrlZInLine",
                                                    "a\r\nb\x1A"
                                                    "c\r\nd",
                                                    {"a", "b"}},
                                           LineCase{"CtrlZAfterBreak",
                                                    "a\r\n\x1A"
                                                    "b",
                                                    {"a"}},
                                           LineCase{"CtrlZBetweenCrAndLf", "a\r\x1A\nb", {"a"}},
                                           LineCase{"NulAndHighBytesKept", "a\0b\xE7\r\n"s, {"a\0b\xE7"s}},
                                           LineCase{"TabsKept", "A\t001\t\r\n", {"A\t001\t"}}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// Lines placed so that the rule meets the border between two blocks.
TEST(LineReaderBlocks, CarriageReturnEndsABlockAndItsLineFeedStartsTheNext) {
  // The CR is the last byte of the first block and its LF the first byte of the second. The reader
  // must skip that LF, not start a line with it.
  const std::string first(kBlock - 1, 'x');
  const std::string bytes = first + "\r\nnext\r\n";
  ASSERT_EQ(bytes[kBlock - 1], '\r');
  ASSERT_EQ(bytes[kBlock], '\n');
  EXPECT_EQ(ReadBytesThroughFile(bytes), (Lines{first, "next"}));
}

TEST(LineReaderBlocks, LineFillsTheBlockAndItsCarriageReturnStartsTheNext) {
  // The line fills the first block exactly, so its CR LF opens the second block.
  const std::string first(kBlock, 'x');
  EXPECT_EQ(ReadBytesThroughFile(first + "\r\nnext"), (Lines{first, "next"}));
}

TEST(LineReaderBlocks, CarriageReturnEndsTheBlockAndTheFile) {
  // The CR is the last byte of both the block and the file, and no empty line follows it.
  const std::string first(kBlock - 1, 'x');
  EXPECT_EQ(ReadBytesThroughFile(first + "\r"), Lines{first});
}

TEST(LineReaderBlocks, LoneLineFeedAtStartOfNextBlockWithoutCarriageReturnIsKept) {
  // The LF opens the second block with no CR before it, so it stays inside the line.
  const std::string first(kBlock, 'x');
  EXPECT_EQ(ReadBytesThroughFile(first + "\nz"), Lines{first + "\nz"});
}

TEST(LineReaderBlocks, CtrlZStartsTheSecondBlockAfterAnOpenLine) {
  // The line open at the block's end is returned, and the byte 26 ends the data there.
  const std::string first(kBlock, 'x');
  EXPECT_EQ(ReadBytesThroughFile(first + "\x1A"
                                         "ignored\r\n"),
            Lines{first});
}

TEST(LineReaderBlocks, CtrlZInTheFirstBlockStopsTheReadingOfLaterBlocks) {
  // The later lines span more than two blocks, and none of them may be returned after the byte 26.
  std::string rest;
  while (rest.size() < 2 * kBlock) rest += "later\r\n";
  EXPECT_EQ(ReadBytesThroughFile("a\r\nb\x1A"
                                 "c\r\n" +
                                 rest),
            (Lines{"a", "b"}));
}

TEST(LineReaderBlocks, LineLongerThanTwoBlocks) {
  std::string longLine(2 * kBlock + 123, 'a');
  // Every 997th byte gets a different letter, so a piece placed out of order would change the
  // text.
  for (std::size_t i = 0; i < longLine.size(); i += 997) longLine[i] = static_cast<char>('b' + i % 20);
  EXPECT_EQ(ReadBytesThroughFile("s\r\n" + longLine + "\r\nt"), (Lines{"s", longLine, "t"}));
}

// The data is lines of 0 to 300 printable bytes, with 60% CR LF, 20% CR, 10% LF and 10% CR CR LF,
// running past three blocks. SplitLines gives the expected lines.
TEST(LineReaderBlocks, GeneratedLinesAcrossManyBordersMatchTheInMemoryRule) {
  std::mt19937 random(20070101);
  std::uniform_int_distribution<int> length(0, 300);
  std::uniform_int_distribution<int> byte(32, 126);
  std::uniform_int_distribution<int> breakKind(0, 9);
  std::string bytes;
  while (bytes.size() < 3 * kBlock + 5000) {
    for (int n = length(random); n > 0; --n) bytes += static_cast<char>(byte(random));
    const int kind = breakKind(random);
    bytes += kind < 6 ? "\r\n" : kind < 8 ? "\r" : kind < 9 ? "\n" : "\r\r\n";
  }
  const Lines expected = SplitLines(bytes);
  // This makes sure enough lines were generated for many of them to cross block borders.
  ASSERT_GT(expected.size(), 10000u);
  EXPECT_EQ(ReadBytesThroughFile(bytes), expected);
}

TEST(LineReaderErrors, MissingFileRaisesFileNotFound) {
  testsupport::TempDir dir;
  try {
    LineReader reader(dir.File("none.txt"));
    ADD_FAILURE() << "opened a missing file";
  } catch (const EInOutError& error) {
    // A missing file fails in the constructor with an EInOutError carrying this message.
    EXPECT_STREQ(error.what(), "File not found");
  }
}

TEST(LineReaderErrors, AFolderIsNotOpened) {
  testsupport::TempDir dir;
  // A folder path fails in the constructor rather than reading as an empty file.
  EXPECT_THROW(LineReader reader(dir.Path().string()), EInOutError);
}

TEST(LineReaderClose, NoLineAfterClose) {
  testsupport::TempDir dir;
  LineReader reader(dir.Write("d.txt", "a\r\nb\r\n"));
  std::string_view line;
  ASSERT_TRUE(reader.Next(line));
  EXPECT_EQ(line, "a");
  reader.Close();
  // After Close, Next returns no more lines even though "b" was still unread.
  EXPECT_FALSE(reader.Next(line));
  reader.Close();  // closing twice is harmless
}

}  // namespace
}  // namespace validador
