#pragma once
// How the judge of a block looks at its lines: each line through the exact rules alone,
// or first through the quick check, whose byte classifier is the fastest this processor
// runs (chosen once, on first use). A level may be forced, for tests and measurements.

#include <cstdint>
#include <optional>

#include "validation/scan/ByteClassMasks.h"

namespace validador {

enum class QuickJudgeLevel : std::uint8_t {
  ExactOnly,  // no quick check: every line through the exact rules
  Portable,
  Sse2,
  Avx2,
  Avx512,
};

// Whether this processor (and this build) can run the level.
bool QuickJudgeLevelAvailable(QuickJudgeLevel level);

// The level in use now: the forced one, or else the fastest available.
QuickJudgeLevel QuickJudgeLevelInUse();

// The classifier of the level in use; null for ExactOnly.
ChunkClassifier ClassifierInUse();

// Forces a level (false, and nothing changes, when it is not available); nullopt goes back
// to the fastest.
bool ForceQuickJudgeLevel(std::optional<QuickJudgeLevel> level);

}  // namespace validador
