// Two 32-byte vectors a chunk; a byte is in a range when its distance from the range's
// start, taken unsigned, is no more than the range's width.

#include <immintrin.h>

#include <cstddef>
#include <cstdint>

#include "validation/scan/ByteClassMasks.h"
#include "validation/scan/x86/ChunkClassifiersX86.h"

namespace validador::x86 {
namespace {

// The movemask gives one bit per byte lane, 32 bits in all. It goes through uint32 first so that a
// set top bit does not sign-extend into the upper 32 bits.
std::uint64_t Bits(__m256i lanes) { return static_cast<std::uint32_t>(_mm256_movemask_epi8(lanes)); }

__m256i InRange(__m256i bytes, char low, char high) {
  const __m256i distance = _mm256_sub_epi8(bytes, _mm256_set1_epi8(low));
  const __m256i width = _mm256_set1_epi8(static_cast<char>(high - low));
  // There is no unsigned byte compare here, so distance is at most width exactly when
  // min(distance, width) equals distance. For example, '5' gives 5 and min(5, 9) is 5, so it is in
  // range. '/' wraps to 255 and min is 9, so it is not.
  return _mm256_cmpeq_epi8(_mm256_min_epu8(distance, width), distance);
}

ByteClassMasks ClassifyHalves(const __m256i low, const __m256i high) {
  ByteClassMasks masks;
  // The first 32 bytes give bits 0 to 31 and the last 32 give bits 32 to 63, one bit per byte of
  // the chunk.
  const auto both = [&](auto question) { return Bits(question(low)) | Bits(question(high)) << 32; };
  masks.tabs = both([](__m256i b) { return _mm256_cmpeq_epi8(b, _mm256_set1_epi8('\t')); });
  masks.lineEnds = both([](__m256i b) { return _mm256_cmpeq_epi8(b, _mm256_set1_epi8('\r')); });
  masks.digits = both([](__m256i b) { return InRange(b, '0', '9'); });
  masks.numeric = both([](__m256i b) {
    // The bytes from ',' to '9' are comma, hyphen, full stop, slash and digits. The full stop is
    // then removed.
    return _mm256_andnot_si256(_mm256_cmpeq_epi8(b, _mm256_set1_epi8('.')), InRange(b, ',', '9'));
  });
  masks.commas = both([](__m256i b) { return _mm256_cmpeq_epi8(b, _mm256_set1_epi8(',')); });
  return masks;
}

}  // namespace

void ClassifyChunksAvx2(const char* bytes, std::size_t chunks, ByteClassMasks* masks) {
  for (std::size_t i = 0; i < chunks; ++i) {
    const char* chunk = bytes + i * kClassChunk;
    // The loads are unaligned, but each chunk must have all 64 bytes readable.
    masks[i] = ClassifyHalves(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(chunk)),
                              _mm256_loadu_si256(reinterpret_cast<const __m256i*>(chunk + 32)));
  }
}

}  // namespace validador::x86
