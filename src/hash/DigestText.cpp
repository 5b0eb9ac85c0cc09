/*
 * Final fills a 64-byte buffer, but only HashSize()/8 bytes become text: 16 bytes, or 32 hex
 * digits, for a 128-bit hash.
 */
#include "hash/DigestText.h"

#include "base/AsciiText.h"
#include "hash/DCPhash.h"

namespace validador {

std::string DigestText(const std::uint8_t* digest, std::size_t length) { return HexText(digest, length); }

std::string FinalText(TDCP_hash& hash) {
  std::uint8_t digest[64];
  hash.Final(digest);
  return DigestText(digest, static_cast<std::size_t>(hash.HashSize() / 8));
}

}  // namespace validador
