// SHA-256 compression with the processor's SHA extensions: two rounds per
// instruction, the message schedule computed alongside. The chaining words live
// in two registers, ABEF and CDGH. Compiled for the SHA extensions and SSE4.1;
// everything here besides the compression stays internal.

#include <immintrin.h>

#include "hash/x86/ShaCompressionsX86.h"
#include "hash/x86/ShaExtensionsLoad.h"

namespace validador::x86 {

// Runs the 64 SHA-256 rounds for count 64-byte blocks on chainState in place; count 0 only
// converts the state to the register layout and back.
void Sha256CompressBlocksWithExtensions(std::uint32_t (&chainState)[8], const std::uint8_t* blocks,
                                        std::size_t count) {
  // Each 32-bit word byte-swapped in place.
  const __m128i byteSwap = _mm_set_epi64x(0x0C0D0E0F08090A0BLL, 0x0405060700010203LL);
  const __m128i dcba = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chainState));
  const __m128i hgfe = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chainState + 4));
  // Lanes, low first: dcba holds a,b,c,d, and 0xB1 swaps neighbouring lanes to b,a,d,c; 0x1B
  // reverses hgfe to h,g,f,e.
  const __m128i cdab = _mm_shuffle_epi32(dcba, 0xB1);
  const __m128i efgh = _mm_shuffle_epi32(hgfe, 0x1B);
  // alignr takes the upper half of efgh (f,e) as the low lanes and the lower half of cdab (b,a) as
  // the high ones: f,e,b,a, the ABEF order sha256rnds2 reads.
  __m128i abef = _mm_alignr_epi8(cdab, efgh, 8);
  // Blend mask 0xF0 takes the upper four 16-bit words, that is the upper two lanes, from cdab:
  // h,g,d,c.
  __m128i cdgh = _mm_blend_epi16(efgh, cdab, 0xF0);
  __m128i words, msg0, msg1, msg2, msg3;

  for (; count > 0; --count, blocks += 64) {
    // Saved for the feed-forward at the end of the block.
    const __m128i abefBefore = abef;
    const __m128i cdghBefore = cdgh;

    // Rounds 0 to 3.
    msg0 = LoadSwapped(blocks + 0, byteSwap);
    // Adds the round constants K0..K3 to w0..w3; _mm_set_epi32 lists the top lane first, so K0
    // lands in lane 0 beside w0.
    words = _mm_add_epi32(msg0, _mm_set_epi32(0xE9B5DBA5u, 0xB5C0FBCFu, 0x71374491u, 0x428A2F98u));
    // Two rounds on the low two lanes of words. The new ABEF goes into cdgh, and the old abef now
    // plays CDGH, because after two rounds c,d and g,h are the old a,b and e,f. The next call
    // swaps them back, so the names are right again after every pair.
    cdgh = _mm_sha256rnds2_epu32(cdgh, abef, words);
    // 0x0E moves lanes 2 and 3 into lanes 0 and 1, feeding w2+K2 and w3+K3 to the second two
    // rounds.
    abef = _mm_sha256rnds2_epu32(abef, cdgh, _mm_shuffle_epi32(words, 0x0E));

    // Rounds 4 to 7.
    msg1 = LoadSwapped(blocks + 16, byteSwap);
    words = _mm_add_epi32(msg1, _mm_set_epi32(0xAB1C5ED5u, 0x923F82A4u, 0x59F111F1u, 0x3956C25Bu));
    cdgh = _mm_sha256rnds2_epu32(cdgh, abef, words);
    abef = _mm_sha256rnds2_epu32(abef, cdgh, _mm_shuffle_epi32(words, 0x0E));
    // sha256msg1 adds σ0 of the following word to each of four older words, starting w16..w19 in
    // msg0.
    msg0 = _mm_sha256msg1_epu32(msg0, msg1);

    // Rounds 8 to 11.
    msg2 = LoadSwapped(blocks + 32, byteSwap);
    words = _mm_add_epi32(msg2, _mm_set_epi32(0x550C7DC3u, 0x243185BEu, 0x12835B01u, 0xD807AA98u));
    cdgh = _mm_sha256rnds2_epu32(cdgh, abef, words);
    abef = _mm_sha256rnds2_epu32(abef, cdgh, _mm_shuffle_epi32(words, 0x0E));
    msg1 = _mm_sha256msg1_epu32(msg1, msg2);

    // Rounds 12 to 15.
    msg3 = LoadSwapped(blocks + 48, byteSwap);
    words = _mm_add_epi32(msg3, _mm_set_epi32(0xC19BF174u, 0x9BDC06A7u, 0x80DEB1FEu, 0x72BE5D74u));
    cdgh = _mm_sha256rnds2_epu32(cdgh, abef, words);
    // Finishes w16..w19: alignr(msg3, msg2, 4) yields w9..w12, the t-7 terms, and sha256msg2 adds
    // σ1 of w14 and w15 and then of the new w16 and w17. Each later group repeats this with the
    // names turned by one.
    msg0 = _mm_sha256msg2_epu32(_mm_add_epi32(msg0, _mm_alignr_epi8(msg3, msg2, 4)), msg3);
    abef = _mm_sha256rnds2_epu32(abef, cdgh, _mm_shuffle_epi32(words, 0x0E));
    msg2 = _mm_sha256msg1_epu32(msg2, msg3);

    // Rounds 16 to 19.
    words = _mm_add_epi32(msg0, _mm_set_epi32(0x240CA1CCu, 0x0FC19DC6u, 0xEFBE4786u, 0xE49B69C1u));
    cdgh = _mm_sha256rnds2_epu32(cdgh, abef, words);
    msg1 = _mm_sha256msg2_epu32(_mm_add_epi32(msg1, _mm_alignr_epi8(msg0, msg3, 4)), msg0);
    abef = _mm_sha256rnds2_epu32(abef, cdgh, _mm_shuffle_epi32(words, 0x0E));
    msg3 = _mm_sha256msg1_epu32(msg3, msg0);

    // Rounds 20 to 23.
    words = _mm_add_epi32(msg1, _mm_set_epi32(0x76F988DAu, 0x5CB0A9DCu, 0x4A7484AAu, 0x2DE92C6Fu));
    cdgh = _mm_sha256rnds2_epu32(cdgh, abef, words);
    msg2 = _mm_sha256msg2_epu32(_mm_add_epi32(msg2, _mm_alignr_epi8(msg1, msg0, 4)), msg1);
    abef = _mm_sha256rnds2_epu32(abef, cdgh, _mm_shuffle_epi32(words, 0x0E));
    msg0 = _mm_sha256msg1_epu32(msg0, msg1);

    // Rounds 24 to 27.
    words = _mm_add_epi32(msg2, _mm_set_epi32(0xBF597FC7u, 0xB00327C8u, 0xA831C66Du, 0x983E5152u));
    cdgh = _mm_sha256rnds2_epu32(cdgh, abef, words);
    msg3 = _mm_sha256msg2_epu32(_mm_add_epi32(msg3, _mm_alignr_epi8(msg2, msg1, 4)), msg2);
    abef = _mm_sha256rnds2_epu32(abef, cdgh, _mm_shuffle_epi32(words, 0x0E));
    msg1 = _mm_sha256msg1_epu32(msg1, msg2);

    // Rounds 28 to 31.
    words = _mm_add_epi32(msg3, _mm_set_epi32(0x14292967u, 0x06CA6351u, 0xD5A79147u, 0xC6E00BF3u));
    cdgh = _mm_sha256rnds2_epu32(cdgh, abef, words);
    msg0 = _mm_sha256msg2_epu32(_mm_add_epi32(msg0, _mm_alignr_epi8(msg3, msg2, 4)), msg3);
    abef = _mm_sha256rnds2_epu32(abef, cdgh, _mm_shuffle_epi32(words, 0x0E));
    msg2 = _mm_sha256msg1_epu32(msg2, msg3);

    // Rounds 32 to 35.
    words = _mm_add_epi32(msg0, _mm_set_epi32(0x53380D13u, 0x4D2C6DFCu, 0x2E1B2138u, 0x27B70A85u));
    cdgh = _mm_sha256rnds2_epu32(cdgh, abef, words);
    msg1 = _mm_sha256msg2_epu32(_mm_add_epi32(msg1, _mm_alignr_epi8(msg0, msg3, 4)), msg0);
    abef = _mm_sha256rnds2_epu32(abef, cdgh, _mm_shuffle_epi32(words, 0x0E));
    msg3 = _mm_sha256msg1_epu32(msg3, msg0);

    // Rounds 36 to 39.
    words = _mm_add_epi32(msg1, _mm_set_epi32(0x92722C85u, 0x81C2C92Eu, 0x766A0ABBu, 0x650A7354u));
    cdgh = _mm_sha256rnds2_epu32(cdgh, abef, words);
    msg2 = _mm_sha256msg2_epu32(_mm_add_epi32(msg2, _mm_alignr_epi8(msg1, msg0, 4)), msg1);
    abef = _mm_sha256rnds2_epu32(abef, cdgh, _mm_shuffle_epi32(words, 0x0E));
    msg0 = _mm_sha256msg1_epu32(msg0, msg1);

    // Rounds 40 to 43.
    words = _mm_add_epi32(msg2, _mm_set_epi32(0xC76C51A3u, 0xC24B8B70u, 0xA81A664Bu, 0xA2BFE8A1u));
    cdgh = _mm_sha256rnds2_epu32(cdgh, abef, words);
    msg3 = _mm_sha256msg2_epu32(_mm_add_epi32(msg3, _mm_alignr_epi8(msg2, msg1, 4)), msg2);
    abef = _mm_sha256rnds2_epu32(abef, cdgh, _mm_shuffle_epi32(words, 0x0E));
    msg1 = _mm_sha256msg1_epu32(msg1, msg2);

    // Rounds 44 to 47.
    words = _mm_add_epi32(msg3, _mm_set_epi32(0x106AA070u, 0xF40E3585u, 0xD6990624u, 0xD192E819u));
    cdgh = _mm_sha256rnds2_epu32(cdgh, abef, words);
    msg0 = _mm_sha256msg2_epu32(_mm_add_epi32(msg0, _mm_alignr_epi8(msg3, msg2, 4)), msg3);
    abef = _mm_sha256rnds2_epu32(abef, cdgh, _mm_shuffle_epi32(words, 0x0E));
    msg2 = _mm_sha256msg1_epu32(msg2, msg3);

    // Rounds 48 to 51.
    words = _mm_add_epi32(msg0, _mm_set_epi32(0x34B0BCB5u, 0x2748774Cu, 0x1E376C08u, 0x19A4C116u));
    cdgh = _mm_sha256rnds2_epu32(cdgh, abef, words);
    msg1 = _mm_sha256msg2_epu32(_mm_add_epi32(msg1, _mm_alignr_epi8(msg0, msg3, 4)), msg0);
    abef = _mm_sha256rnds2_epu32(abef, cdgh, _mm_shuffle_epi32(words, 0x0E));
    msg3 = _mm_sha256msg1_epu32(msg3, msg0);

    // Rounds 52 to 55.
    words = _mm_add_epi32(msg1, _mm_set_epi32(0x682E6FF3u, 0x5B9CCA4Fu, 0x4ED8AA4Au, 0x391C0CB3u));
    cdgh = _mm_sha256rnds2_epu32(cdgh, abef, words);
    msg2 = _mm_sha256msg2_epu32(_mm_add_epi32(msg2, _mm_alignr_epi8(msg1, msg0, 4)), msg1);
    // No sha256msg1 from here: the words it would start lie beyond w63.
    abef = _mm_sha256rnds2_epu32(abef, cdgh, _mm_shuffle_epi32(words, 0x0E));

    // Rounds 56 to 59.
    words = _mm_add_epi32(msg2, _mm_set_epi32(0x8CC70208u, 0x84C87814u, 0x78A5636Fu, 0x748F82EEu));
    cdgh = _mm_sha256rnds2_epu32(cdgh, abef, words);
    msg3 = _mm_sha256msg2_epu32(_mm_add_epi32(msg3, _mm_alignr_epi8(msg2, msg1, 4)), msg2);
    // This sha256msg2 finishes w60..w63, the last schedule words.
    abef = _mm_sha256rnds2_epu32(abef, cdgh, _mm_shuffle_epi32(words, 0x0E));

    // Rounds 60 to 63.
    words = _mm_add_epi32(msg3, _mm_set_epi32(0xC67178F2u, 0xBEF9A3F7u, 0xA4506CEBu, 0x90BEFFFAu));
    cdgh = _mm_sha256rnds2_epu32(cdgh, abef, words);
    abef = _mm_sha256rnds2_epu32(abef, cdgh, _mm_shuffle_epi32(words, 0x0E));
    // Feed-forward: each half of the state gets its value from before the block added back.
    abef = _mm_add_epi32(abef, abefBefore);
    cdgh = _mm_add_epi32(cdgh, cdghBefore);
  }

  // Back to chainState order, low lane first: 0x1B turns f,e,b,a into a,b,e,f, and 0xB1 turns
  // h,g,d,c into g,h,c,d.
  const __m128i feba = _mm_shuffle_epi32(abef, 0x1B);
  const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xB1);
  // The low two lanes a,b from feba and the high two c,d from dchg give a,b,c,d.
  _mm_storeu_si128(reinterpret_cast<__m128i*>(chainState), _mm_blend_epi16(feba, dchg, 0xF0));
  // alignr joins the upper half of feba (e,f) with the lower half of dchg (g,h), giving e,f,g,h.
  _mm_storeu_si128(reinterpret_cast<__m128i*>(chainState + 4), _mm_alignr_epi8(dchg, feba, 8));
}

}  // namespace validador::x86
