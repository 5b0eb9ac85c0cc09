#pragma once
// The bytes of a 64-byte chunk sorted into the classes the quick line check asks about:
// one bit a byte, bit i for byte i of the chunk. A classifier fills one entry a chunk.

#include <cstddef>
#include <cstdint>

namespace validador {

inline constexpr std::size_t kClassChunk = 64;

// One cache line a chunk, so that a chunk's entry is found with a shift.
struct alignas(64) ByteClassMasks {
  std::uint64_t tabs = 0;
  std::uint64_t lineEnds = 0;  // CR
  std::uint64_t digits = 0;    // 0 to 9
  std::uint64_t numeric = 0;   // digits, comma, hyphen, slash: what a numeric value holds
  std::uint64_t commas = 0;
};

// Fills masks[0..chunks-1] from the chunks * 64 bytes at `bytes`.
using ChunkClassifier = void (*)(const char* bytes, std::size_t chunks, ByteClassMasks* masks);

// The plain one, eight bytes at a time in a 64-bit word: every processor has it.
void ClassifyChunksPortable(const char* bytes, std::size_t chunks, ByteClassMasks* masks);

}  // namespace validador
