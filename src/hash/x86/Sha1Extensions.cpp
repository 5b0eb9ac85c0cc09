// SHA-1 compression with the processor's SHA extensions: four rounds per
// instruction, the message schedule computed alongside. Compiled for the SHA
// extensions and SSE4.1; everything here besides the compression stays internal.

#include <immintrin.h>

#include "hash/x86/ShaCompressionsX86.h"
#include "hash/x86/ShaExtensionsLoad.h"

namespace validador::x86 {

// Runs the 80 SHA-1 rounds for count 64-byte blocks, updating chainState in place; with count 0
// the state is only loaded and stored back.
void Sha1CompressBlocksWithExtensions(std::uint32_t (&chainState)[5], const std::uint8_t* blocks,
                                      std::size_t count) {
  // The words of a block in reverse order, each byte-swapped: w0 in the top lane.
  const __m128i byteSwap = _mm_set_epi64x(0x0001020304050607LL, 0x08090A0B0C0D0E0FLL);
  // Reversing the four lanes puts a in the top lane, where sha1rnds4 expects it.
  __m128i abcd = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(chainState)), 0x1B);
  // Only the top lane holds e, so the plain add before round 0 adds e to w0 alone.
  __m128i e0 = _mm_set_epi32(static_cast<int>(chainState[4]), 0, 0, 0);
  __m128i e1, msg0, msg1, msg2, msg3;

  for (; count > 0; --count, blocks += 64) {
    // Saved for the feed-forward at the end of the block.
    const __m128i abcdBefore = abcd;
    const __m128i eBefore = e0;

    // Rounds 0 to 3.
    msg0 = LoadSwapped(blocks + 0, byteSwap);
    e0 = _mm_add_epi32(e0, msg0);
    e1 = abcd;
    // The immediate 0 to 3 selects the round function and constant for rounds 0-19, 20-39, 40-59
    // and 60-79, so it steps up every five groups of four rounds.
    abcd = _mm_sha1rnds4_epu32(abcd, e0, 0);

    // Rounds 4 to 7.
    msg1 = LoadSwapped(blocks + 16, byteSwap);
    // From round 4 on, e is not kept: sha1nexte rotates the top lane of the a saved four rounds
    // earlier by 30 and adds it to the top word of the message group, giving the e the next group
    // needs.
    e1 = _mm_sha1nexte_epu32(e1, msg1);
    e0 = abcd;
    abcd = _mm_sha1rnds4_epu32(abcd, e1, 0);
    // Schedule: sha1msg1 starts the next four words from the two oldest groups, the XOR below
    // folds in the third, and sha1msg2 finishes them with the newest group; msg0 becomes w16..w19
    // here and is finished in rounds 12 to 15.
    msg0 = _mm_sha1msg1_epu32(msg0, msg1);

    // Rounds 8 to 11.
    msg2 = LoadSwapped(blocks + 32, byteSwap);
    e0 = _mm_sha1nexte_epu32(e0, msg2);
    e1 = abcd;
    abcd = _mm_sha1rnds4_epu32(abcd, e0, 0);
    msg1 = _mm_sha1msg1_epu32(msg1, msg2);
    msg0 = _mm_xor_si128(msg0, msg2);

    // Rounds 12 to 15.
    msg3 = LoadSwapped(blocks + 48, byteSwap);
    e1 = _mm_sha1nexte_epu32(e1, msg3);
    e0 = abcd;
    msg0 = _mm_sha1msg2_epu32(msg0, msg3);
    abcd = _mm_sha1rnds4_epu32(abcd, e1, 0);
    msg2 = _mm_sha1msg1_epu32(msg2, msg3);
    msg1 = _mm_xor_si128(msg1, msg3);

    // Rounds 16 to 19.
    e0 = _mm_sha1nexte_epu32(e0, msg0);
    e1 = abcd;
    msg1 = _mm_sha1msg2_epu32(msg1, msg0);
    abcd = _mm_sha1rnds4_epu32(abcd, e0, 0);
    msg3 = _mm_sha1msg1_epu32(msg3, msg0);
    msg2 = _mm_xor_si128(msg2, msg0);

    // Rounds 20 to 23.
    e1 = _mm_sha1nexte_epu32(e1, msg1);
    e0 = abcd;
    msg2 = _mm_sha1msg2_epu32(msg2, msg1);
    abcd = _mm_sha1rnds4_epu32(abcd, e1, 1);
    msg0 = _mm_sha1msg1_epu32(msg0, msg1);
    msg3 = _mm_xor_si128(msg3, msg1);

    // Rounds 24 to 27.
    e0 = _mm_sha1nexte_epu32(e0, msg2);
    e1 = abcd;
    msg3 = _mm_sha1msg2_epu32(msg3, msg2);
    abcd = _mm_sha1rnds4_epu32(abcd, e0, 1);
    msg1 = _mm_sha1msg1_epu32(msg1, msg2);
    msg0 = _mm_xor_si128(msg0, msg2);

    // Rounds 28 to 31.
    e1 = _mm_sha1nexte_epu32(e1, msg3);
    e0 = abcd;
    msg0 = _mm_sha1msg2_epu32(msg0, msg3);
    abcd = _mm_sha1rnds4_epu32(abcd, e1, 1);
    msg2 = _mm_sha1msg1_epu32(msg2, msg3);
    msg1 = _mm_xor_si128(msg1, msg3);

    // Rounds 32 to 35.
    e0 = _mm_sha1nexte_epu32(e0, msg0);
    e1 = abcd;
    msg1 = _mm_sha1msg2_epu32(msg1, msg0);
    abcd = _mm_sha1rnds4_epu32(abcd, e0, 1);
    msg3 = _mm_sha1msg1_epu32(msg3, msg0);
    msg2 = _mm_xor_si128(msg2, msg0);

    // Rounds 36 to 39.
    e1 = _mm_sha1nexte_epu32(e1, msg1);
    e0 = abcd;
    msg2 = _mm_sha1msg2_epu32(msg2, msg1);
    abcd = _mm_sha1rnds4_epu32(abcd, e1, 1);
    msg0 = _mm_sha1msg1_epu32(msg0, msg1);
    msg3 = _mm_xor_si128(msg3, msg1);

    // Rounds 40 to 43.
    e0 = _mm_sha1nexte_epu32(e0, msg2);
    e1 = abcd;
    msg3 = _mm_sha1msg2_epu32(msg3, msg2);
    abcd = _mm_sha1rnds4_epu32(abcd, e0, 2);
    msg1 = _mm_sha1msg1_epu32(msg1, msg2);
    msg0 = _mm_xor_si128(msg0, msg2);

    // Rounds 44 to 47.
    e1 = _mm_sha1nexte_epu32(e1, msg3);
    e0 = abcd;
    msg0 = _mm_sha1msg2_epu32(msg0, msg3);
    abcd = _mm_sha1rnds4_epu32(abcd, e1, 2);
    msg2 = _mm_sha1msg1_epu32(msg2, msg3);
    msg1 = _mm_xor_si128(msg1, msg3);

    // Rounds 48 to 51.
    e0 = _mm_sha1nexte_epu32(e0, msg0);
    e1 = abcd;
    msg1 = _mm_sha1msg2_epu32(msg1, msg0);
    abcd = _mm_sha1rnds4_epu32(abcd, e0, 2);
    msg3 = _mm_sha1msg1_epu32(msg3, msg0);
    msg2 = _mm_xor_si128(msg2, msg0);

    // Rounds 52 to 55.
    e1 = _mm_sha1nexte_epu32(e1, msg1);
    e0 = abcd;
    msg2 = _mm_sha1msg2_epu32(msg2, msg1);
    abcd = _mm_sha1rnds4_epu32(abcd, e1, 2);
    msg0 = _mm_sha1msg1_epu32(msg0, msg1);
    msg3 = _mm_xor_si128(msg3, msg1);

    // Rounds 56 to 59.
    e0 = _mm_sha1nexte_epu32(e0, msg2);
    e1 = abcd;
    msg3 = _mm_sha1msg2_epu32(msg3, msg2);
    abcd = _mm_sha1rnds4_epu32(abcd, e0, 2);
    msg1 = _mm_sha1msg1_epu32(msg1, msg2);
    msg0 = _mm_xor_si128(msg0, msg2);

    // Rounds 60 to 63.
    e1 = _mm_sha1nexte_epu32(e1, msg3);
    e0 = abcd;
    msg0 = _mm_sha1msg2_epu32(msg0, msg3);
    abcd = _mm_sha1rnds4_epu32(abcd, e1, 3);
    msg2 = _mm_sha1msg1_epu32(msg2, msg3);
    msg1 = _mm_xor_si128(msg1, msg3);

    // Rounds 64 to 67.
    e0 = _mm_sha1nexte_epu32(e0, msg0);
    e1 = abcd;
    msg1 = _mm_sha1msg2_epu32(msg1, msg0);
    abcd = _mm_sha1rnds4_epu32(abcd, e0, 3);
    msg3 = _mm_sha1msg1_epu32(msg3, msg0);
    msg2 = _mm_xor_si128(msg2, msg0);

    // Rounds 68 to 71.
    e1 = _mm_sha1nexte_epu32(e1, msg1);
    e0 = abcd;
    msg2 = _mm_sha1msg2_epu32(msg2, msg1);
    abcd = _mm_sha1rnds4_epu32(abcd, e1, 3);
    // Only the XOR for w76..w79 remains; w79 is the last word, so no further sha1msg1 is started.
    msg3 = _mm_xor_si128(msg3, msg1);

    // Rounds 72 to 75.
    e0 = _mm_sha1nexte_epu32(e0, msg2);
    e1 = abcd;
    msg3 = _mm_sha1msg2_epu32(msg3, msg2);
    // w76..w79 were finished just above, so no schedule work follows.
    abcd = _mm_sha1rnds4_epu32(abcd, e0, 3);

    // Rounds 76 to 79.
    e1 = _mm_sha1nexte_epu32(e1, msg3);
    e0 = abcd;
    abcd = _mm_sha1rnds4_epu32(abcd, e1, 3);
    // Feed-forward for e: sha1nexte rotates the top lane of the last saved a by 30, which is the
    // final e, and adds eBefore. eBefore's lower lanes are zero, so e0 keeps that shape for the
    // next block.
    e0 = _mm_sha1nexte_epu32(e0, eBefore);
    abcd = _mm_add_epi32(abcd, abcdBefore);
  }

  // Reversing the lanes again stores a..d to chainState[0..3].
  _mm_storeu_si128(reinterpret_cast<__m128i*>(chainState), _mm_shuffle_epi32(abcd, 0x1B));
  // e is in lane 3 of e0.
  chainState[4] = static_cast<std::uint32_t>(_mm_extract_epi32(e0, 3));
}

}  // namespace validador::x86
