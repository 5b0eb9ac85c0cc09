// Eight bytes a word: each question sets the top bit of the lanes it holds for, exactly
// lane by lane (no borrow crosses a lane), and a multiply gathers the eight top bits
// into a byte of the mask.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "validation/scan/ByteClassMasks.h"

namespace validador {
namespace {

static_assert(std::endian::native == std::endian::little, "lane k of a loaded word is byte k");

constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
constexpr std::uint64_t kTop = 0x8080808080808080ULL;

constexpr std::uint64_t Lanes(std::uint8_t byte) { return 0x0101010101010101ULL * byte; }

// Top bit set in the lanes equal to `byte`.
constexpr std::uint64_t EqualLanes(std::uint64_t word, std::uint8_t byte) {
  const std::uint64_t differ = word ^ Lanes(byte);
  return ~(((differ & kLow7) + kLow7) | differ) & kTop;
}

// Top bit set in the lanes from `low` to `high` (0 < low <= high < 0x80): the low seven
// bits are compared without carries, and a lane with its top bit set is outside.
constexpr std::uint64_t RangeLanes(std::uint64_t word, std::uint8_t low, std::uint8_t high) {
  const std::uint64_t seven = word & kLow7;
  const std::uint64_t atLeastLow = seven + Lanes(static_cast<std::uint8_t>(0x80 - low));
  const std::uint64_t aboveHigh = seven + Lanes(static_cast<std::uint8_t>(0x7F - high));
  return atLeastLow & ~aboveHigh & ~word & kTop;
}

// The top bits of the eight lanes as the eight bits of a byte, lane k to bit k.
constexpr std::uint64_t GatherTops(std::uint64_t tops) { return ((tops >> 7) * 0x0102040810204080ULL) >> 56; }

void ClassifyChunk(const char* chunk, ByteClassMasks& masks) {
  masks = {};
  for (std::size_t lane = 0; lane < kClassChunk; lane += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, chunk + lane, sizeof word);
    const std::uint64_t commas = EqualLanes(word, ',');
    const std::uint64_t numeric = RangeLanes(word, ',', '9') & ~EqualLanes(word, '.');
    masks.tabs |= GatherTops(EqualLanes(word, '\t')) << lane;
    masks.lineEnds |= GatherTops(EqualLanes(word, '\r')) << lane;
    masks.digits |= GatherTops(RangeLanes(word, '0', '9')) << lane;
    masks.numeric |= GatherTops(numeric) << lane;
    masks.commas |= GatherTops(commas) << lane;
  }
}

}  // namespace

void ClassifyChunksPortable(const char* bytes, std::size_t chunks, ByteClassMasks* masks) {
  for (std::size_t i = 0; i < chunks; ++i) ClassifyChunk(bytes + i * kClassChunk, masks[i]);
}

}  // namespace validador
