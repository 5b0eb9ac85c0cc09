// Four 16-byte vectors a chunk; a byte is in a range when its distance from the range's
// start, taken unsigned, is no more than the range's width.

#include <emmintrin.h>

#include <cstddef>
#include <cstdint>

#include "validation/scan/ByteClassMasks.h"
#include "validation/scan/x86/ChunkClassifiersX86.h"

namespace validador::x86 {
namespace {

std::uint64_t Bits(__m128i lanes) { return static_cast<std::uint16_t>(_mm_movemask_epi8(lanes)); }

__m128i InRange(__m128i bytes, char low, char high) {
  const __m128i distance = _mm_sub_epi8(bytes, _mm_set1_epi8(low));
  const __m128i width = _mm_set1_epi8(static_cast<char>(high - low));
  return _mm_cmpeq_epi8(_mm_min_epu8(distance, width), distance);
}

void ClassifyPart(const char* part, int shift, ByteClassMasks& masks) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(part));
  const __m128i commas = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(','));
  const __m128i fullStops = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('.'));
  masks.tabs |= Bits(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\t'))) << shift;
  masks.lineEnds |= Bits(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r'))) << shift;
  masks.digits |= Bits(InRange(bytes, '0', '9')) << shift;
  masks.numeric |= Bits(_mm_andnot_si128(fullStops, InRange(bytes, ',', '9'))) << shift;
  masks.commas |= Bits(commas) << shift;
}

}  // namespace

void ClassifyChunksSse2(const char* bytes, std::size_t chunks, ByteClassMasks* masks) {
  for (std::size_t i = 0; i < chunks; ++i) {
    const char* chunk = bytes + i * kClassChunk;
    masks[i] = {};
    for (int part = 0; part < 4; ++part) ClassifyPart(chunk + part * 16, part * 16, masks[i]);
  }
}

}  // namespace validador::x86
