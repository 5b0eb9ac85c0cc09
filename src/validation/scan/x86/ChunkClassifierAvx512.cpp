// One 64-byte vector a chunk, compared straight into 64-bit mask registers.

#include <immintrin.h>

#include <cstddef>

#include "validation/scan/ByteClassMasks.h"
#include "validation/scan/x86/ChunkClassifiersX86.h"

namespace validador::x86 {
namespace {

__mmask64 InRange(__m512i bytes, char low, char high) {
  const __m512i distance = _mm512_sub_epi8(bytes, _mm512_set1_epi8(low));
  // The unsigned compare gives the mask directly. For example, 'A' minus '0' is 17, above 9, so
  // its bit stays clear.
  return _mm512_cmple_epu8_mask(distance, _mm512_set1_epi8(static_cast<char>(high - low)));
}

__mmask64 Equal(__m512i bytes, char value) { return _mm512_cmpeq_epi8_mask(bytes, _mm512_set1_epi8(value)); }

}  // namespace

void ClassifyChunksAvx512(const char* bytes, std::size_t chunks, ByteClassMasks* masks) {
  for (std::size_t i = 0; i < chunks; ++i) {
    const __m512i chunk = _mm512_loadu_si512(bytes + i * kClassChunk);
    masks[i].tabs = Equal(chunk, '\t');
    masks[i].lineEnds = Equal(chunk, '\r');
    masks[i].digits = InRange(chunk, '0', '9');
    // The bytes from ',' to '9' are comma, hyphen, full stop, slash and digits. The full stop's
    // bit is masked off.
    masks[i].numeric = InRange(chunk, ',', '9') & ~Equal(chunk, '.');
    masks[i].commas = Equal(chunk, ',');
  }
}

}  // namespace validador::x86
