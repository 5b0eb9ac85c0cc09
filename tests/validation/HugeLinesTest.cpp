// Fields longer than 32 bits can count: a field of more than 4 GiB gathered from pieces is
// still cut where a short one is, without holding gigabytes in memory.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "validation/scan/LineCondenser.h"

namespace validador {
namespace {

constexpr std::uint64_t k2To32 = std::uint64_t{1} << 32;

TEST(HugeLines, FieldOfMoreThan4GiBIsCutAsAShortOneIs) {
  const std::string piece(std::size_t{1} << 20, 'x');
  LineCondenser condenser;
  condenser.Append("A\t001\t");
  for (std::uint64_t done = 0; done < k2To32; done += piece.size()) condenser.Append(piece);
  condenser.Append(std::string_view(piece).substr(0, 10));
  condenser.Append("\tfim");
  EXPECT_EQ(condenser.Line(), "A\t001\t" + std::string(LineCondenser::kFieldCap, 'x') + "\tfim");
}

}  // namespace
}  // namespace validador
