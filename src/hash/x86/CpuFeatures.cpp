/*
 * Fills a CpuFeatures once from cpuid leaves 1 and 7 and, when the processor reports OSXSAVE, from
 * XCR0. If the highest basic leaf is below 1 or 7, the flags from that leaf stay false. The two
 * flags for operating-system register saving stay false unless XCR0 can be read.
 * DetectedCpuFeatures keeps the result in a function-local static, so cpuid runs on the first call
 * only.
 */
#include "hash/x86/CpuFeatures.h"

#include <cstdint>

#if defined(_MSC_VER) && !defined(__clang__)
#include <intrin.h>
#else
#include <cpuid.h>
#endif

namespace validador::x86 {

namespace {

struct CpuidRegisters {
  std::uint32_t eax, ebx, ecx, edx;
};

CpuidRegisters Cpuid(std::uint32_t leaf, std::uint32_t subleaf) {
#if defined(_MSC_VER) && !defined(__clang__)
  int registers[4];
  __cpuidex(registers, static_cast<int>(leaf), static_cast<int>(subleaf));
  return {static_cast<std::uint32_t>(registers[0]), static_cast<std::uint32_t>(registers[1]),
          static_cast<std::uint32_t>(registers[2]), static_cast<std::uint32_t>(registers[3])};
#else
  unsigned int eax = 0, ebx = 0, ecx = 0, edx = 0;
  __cpuid_count(leaf, subleaf, eax, ebx, ecx, edx);
  return {eax, ebx, ecx, edx};
#endif
}

// XCR0: which register states the operating system saves. Read only when cpuid
// reports OSXSAVE.
std::uint64_t ExtendedControlRegister0() {
#if defined(_MSC_VER) && !defined(__clang__)
  return _xgetbv(0);
#else
  std::uint32_t low = 0, high = 0;
  // xgetbv with ECX = 0 returns XCR0, high half in EDX and low half in EAX.
  __asm__ __volatile__("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
  return (static_cast<std::uint64_t>(high) << 32) | low;
#endif
}

constexpr bool Bit(std::uint32_t word, int bit) { return ((word >> bit) & 1u) != 0; }

// XCR0 bits: SSE and the upper halves of YMM0-15.
constexpr std::uint64_t kAvxStateBits = (1u << 1) | (1u << 2);
// XCR0 bits: SSE, AVX, the AVX-512 mask registers, the upper halves of ZMM0-15, ZMM16-31.
constexpr std::uint64_t kAvx512StateBits = (1u << 1) | (1u << 2) | (1u << 5) | (1u << 6) | (1u << 7);

CpuFeatures AskCpu() {
  CpuFeatures features;
  const std::uint32_t highestLeaf = Cpuid(0, 0).eax;
  // Leaf 1 is not available, so every flag stays false.
  if (highestLeaf < 1) return features;
  const CpuidRegisters leaf1 = Cpuid(1, 0);
  features.sse41 = Bit(leaf1.ecx, 19);
  const bool osxsave = Bit(leaf1.ecx, 27);
  // xgetbv faults unless the operating system has enabled XSAVE, which OSXSAVE reports, so XCR0 is
  // read only inside this check.
  if (osxsave) {
    const std::uint64_t saved = ExtendedControlRegister0();
    // Every required bit must be set: saved = 0b111 passes the AVX mask 0b110 but not the AVX-512
    // one.
    features.osSavesAvxState = (saved & kAvxStateBits) == kAvxStateBits;
    features.osSavesAvx512State = (saved & kAvx512StateBits) == kAvx512StateBits;
  }
  // Without leaf 7 only sse41 and the two saving flags can be set.
  if (highestLeaf < 7) return features;
  const CpuidRegisters leaf7 = Cpuid(7, 0);
  features.bmi1 = Bit(leaf7.ebx, 3);
  features.avx2 = Bit(leaf7.ebx, 5);
  features.bmi2 = Bit(leaf7.ebx, 8);
  features.avx512f = Bit(leaf7.ebx, 16);
  features.sha = Bit(leaf7.ebx, 29);
  features.avx512bw = Bit(leaf7.ebx, 30);
  features.avx512vl = Bit(leaf7.ebx, 31);
  return features;
}

}  // namespace

const CpuFeatures& DetectedCpuFeatures() {
  static const CpuFeatures features = AskCpu();
  return features;
}

}  // namespace validador::x86
