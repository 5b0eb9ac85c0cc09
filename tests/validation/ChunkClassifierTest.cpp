// The byte classifiers of every level this processor has against a plain statement of
// the classes, byte by byte: every byte value in every lane, and random chunks heavy in
// the bytes at the classes' edges.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "validation/QuickJudgeLevels.h"
#include "validation/scan/ByteClassMasks.h"
#include "validation/scan/QuickJudgeLevel.h"

namespace validador {
namespace {

using samples::ForcedQuickLevel;

// This is the reference classification. Bit i of each mask stands for byte i of the chunk, so the
// shift needs kClassChunk to be at most 64. Numeric holds the digits plus ',', '-' and '/', and a
// comma is set both there and in commas. For example, a chunk starting "1,\t" sets bit 0 of digits
// and numeric, bit 1 of numeric and commas, and bit 2 of tabs.
ByteClassMasks PlainClasses(const char* chunk) {
  ByteClassMasks masks;
  for (unsigned i = 0; i < kClassChunk; ++i) {
    const auto byte = static_cast<unsigned char>(chunk[i]);
    const std::uint64_t bit = std::uint64_t{1} << i;
    const bool digit = byte >= '0' && byte <= '9';
    if (byte == '\t') masks.tabs |= bit;
    if (byte == '\r') masks.lineEnds |= bit;
    if (digit) masks.digits |= bit;
    if (digit || byte == ',' || byte == '-' || byte == '/') masks.numeric |= bit;
    if (byte == ',') masks.commas |= bit;
  }
  return masks;
}

// Every byte value at every lane, then random chunks of the bytes next to each class's edges.
std::string Chunks() {
  std::string bytes;
  // Each row of 256 bytes is rotated 7 more than the one before. With 64-byte chunks, byte value v
  // sits at lane (v − 7·shift) mod 64, and because 7 is odd the 64 rows put every value in every
  // lane.
  for (int shift = 0; shift < 64; ++shift) {
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>((i + shift * 7) & 0xFF);
  }
  const std::string edges = "\t\r\n\x08\x0A\x0C\x0E+,-./09:;\x80\x89\x8D\xAC\xB0\xB9\xFF";
  std::mt19937 random(20261213);
  // The fixed seed makes the 12,800 edge bytes, 200 chunks of 64, the same on every run.
  for (int i = 0; i < 64 * 200; ++i) bytes += edges[random() % edges.size()];
  return bytes;
}

class ChunkClassifierLevel : public ::testing::TestWithParam<QuickJudgeLevel> {};

TEST_P(ChunkClassifierLevel, FindsTheClassesByteByByte) {
  // When the processor lacks the parameter's level, forced is false and the test is skipped rather
  // than run at another level.
  const ForcedQuickLevel level(GetParam());
  if (!level.forced) GTEST_SKIP() << "this processor lacks the level";
  const ChunkClassifier classify = ClassifierInUse();
  ASSERT_NE(classify, nullptr);
  const std::string bytes = Chunks();
  // Bytes at the end that do not fill a whole chunk are not classified.
  const std::size_t chunks = bytes.size() / kClassChunk;
  std::vector<ByteClassMasks> masks(chunks);
  classify(bytes.data(), chunks, masks.data());
  for (std::size_t i = 0; i < chunks; ++i) {
    const ByteClassMasks plain = PlainClasses(bytes.data() + i * kClassChunk);
    SCOPED_TRACE("chunk " + std::to_string(i));
    EXPECT_EQ(masks[i].tabs, plain.tabs);
    EXPECT_EQ(masks[i].lineEnds, plain.lineEnds);
    EXPECT_EQ(masks[i].digits, plain.digits);
    EXPECT_EQ(masks[i].numeric, plain.numeric);
    EXPECT_EQ(masks[i].commas, plain.commas);
    // Stopping at the first chunk that fails keeps one wrong lane from printing thousands of
    // failures.
    if (::testing::Test::HasFailure()) break;
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, ChunkClassifierLevel, ::testing::ValuesIn(samples::kQuickLevels),
                         [](const auto& tested) { return samples::NameOf(tested.param); });

// Leaving the scope of ForcedQuickLevel restores the level in use before it. A level that is not
// available cannot be forced and leaves the fastest level in place.
TEST(QuickJudgeLevelTest, ExactOnlyHasNoClassifierAndTheFastestComesBack) {
  const QuickJudgeLevel fastest = QuickJudgeLevelInUse();
  EXPECT_TRUE(QuickJudgeLevelAvailable(fastest));
  EXPECT_NE(fastest, QuickJudgeLevel::ExactOnly);
  {
    const ForcedQuickLevel exact(QuickJudgeLevel::ExactOnly);
    ASSERT_TRUE(exact.forced);
    EXPECT_EQ(QuickJudgeLevelInUse(), QuickJudgeLevel::ExactOnly);
    EXPECT_EQ(ClassifierInUse(), nullptr);
  }
  EXPECT_EQ(QuickJudgeLevelInUse(), fastest);
  for (const QuickJudgeLevel level : samples::kQuickLevels) {
    if (QuickJudgeLevelAvailable(level)) continue;
    EXPECT_FALSE(ForceQuickJudgeLevel(level)) << samples::NameOf(level);
    EXPECT_EQ(QuickJudgeLevelInUse(), fastest);
  }
}

}  // namespace
}  // namespace validador
