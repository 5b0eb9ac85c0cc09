/*
 * Chooses the byte classifier that the quick line check runs on. The level in use is a forced one,
 * kept as one byte in an atomic, or else the fastest level this build and processor can run, which
 * is found on first use and then kept. QuickJudgeLevelAvailable guards both paths, so a forced
 * level is always one that can run. ClassifierInUse maps the level to its function, which is null
 * for ExactOnly.
 */
#include "validation/scan/QuickJudgeLevel.h"

#include <atomic>
#include <cstdint>
#include <optional>

#include "validation/scan/ByteClassMasks.h"

#if defined(VALIDADOR_X86_CLASSIFIERS)
#include "hash/x86/CpuFeatures.h"
#include "validation/scan/x86/ChunkClassifiersX86.h"
#endif

namespace validador {
namespace {

// 0xFF lies outside the enum's values, 0 to 4, so it can only mean that nothing is forced.
constexpr auto kNotForced = static_cast<std::uint8_t>(0xFF);

std::atomic<std::uint8_t> forcedLevel{kNotForced};

QuickJudgeLevel FastestAvailable() {
  // The levels are tried fastest first. On an x86 build Sse2 always answers true, so Portable is
  // reached only when the x86 classifiers are not built in.
  for (const QuickJudgeLevel level :
       {QuickJudgeLevel::Avx512, QuickJudgeLevel::Avx2, QuickJudgeLevel::Sse2}) {
    if (QuickJudgeLevelAvailable(level)) return level;
  }
  return QuickJudgeLevel::Portable;
}

ChunkClassifier ClassifierOf(QuickJudgeLevel level) {
  switch (level) {
    case QuickJudgeLevel::ExactOnly: return nullptr;
    case QuickJudgeLevel::Portable: return ClassifyChunksPortable;
#if defined(VALIDADOR_X86_CLASSIFIERS)
    case QuickJudgeLevel::Sse2: return x86::ClassifyChunksSse2;
    case QuickJudgeLevel::Avx2: return x86::ClassifyChunksAvx2;
    case QuickJudgeLevel::Avx512: return x86::ClassifyChunksAvx512;
#else
    case QuickJudgeLevel::Sse2:
    case QuickJudgeLevel::Avx2:
    case QuickJudgeLevel::Avx512: return nullptr;
#endif
  }
  return nullptr;
}

}  // namespace

bool QuickJudgeLevelAvailable(QuickJudgeLevel level) {
  switch (level) {
    case QuickJudgeLevel::ExactOnly:
    case QuickJudgeLevel::Portable:
#if defined(VALIDADOR_X86_CLASSIFIERS)
    case QuickJudgeLevel::Sse2:  // every x86-64 processor
      return true;
    case QuickJudgeLevel::Avx2: return x86::DetectedCpuFeatures().HasAvx2();
    case QuickJudgeLevel::Avx512: return x86::DetectedCpuFeatures().HasAvx512Bytes();
#else
      return true;
    case QuickJudgeLevel::Sse2:
    case QuickJudgeLevel::Avx2:
    case QuickJudgeLevel::Avx512: return false;
#endif
  }
  return false;
}

QuickJudgeLevel QuickJudgeLevelInUse() {
  const std::uint8_t forced = forcedLevel.load(std::memory_order_relaxed);
  if (forced != kNotForced) return static_cast<QuickJudgeLevel>(forced);
  // Function-local static, detected once. After ForceQuickJudgeLevel(nullopt), this cached value
  // is returned without detecting again.
  static const QuickJudgeLevel fastest = FastestAvailable();
  return fastest;
}

ChunkClassifier ClassifierInUse() { return ClassifierOf(QuickJudgeLevelInUse()); }

bool ForceQuickJudgeLevel(std::optional<QuickJudgeLevel> level) {
  if (!level) {
    forcedLevel.store(kNotForced, std::memory_order_relaxed);
    return true;
  }
  if (!QuickJudgeLevelAvailable(*level)) return false;
  forcedLevel.store(static_cast<std::uint8_t>(*level), std::memory_order_relaxed);
  return true;
}

}  // namespace validador
