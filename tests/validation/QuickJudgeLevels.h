#pragma once
// The levels of the quick line check, for tests that run a case at each one this
// processor has, and a guard that forces one for the length of a test.

#include <array>
#include <optional>
#include <string>

#include "validation/scan/QuickJudgeLevel.h"

namespace validador::samples {

inline constexpr std::array<QuickJudgeLevel, 4> kQuickLevels = {
    QuickJudgeLevel::Portable, QuickJudgeLevel::Sse2, QuickJudgeLevel::Avx2, QuickJudgeLevel::Avx512};

inline std::string NameOf(QuickJudgeLevel level) {
  switch (level) {
    case QuickJudgeLevel::ExactOnly: return "ExactOnly";
    case QuickJudgeLevel::Portable: return "Portable";
    case QuickJudgeLevel::Sse2: return "Sse2";
    case QuickJudgeLevel::Avx2: return "Avx2";
    case QuickJudgeLevel::Avx512: return "Avx512";
  }
  return "?";
}

// Forces `level` while it lives (when this processor has it: see `forced`).
class ForcedQuickLevel {
 public:
  explicit ForcedQuickLevel(QuickJudgeLevel level) : forced(ForceQuickJudgeLevel(level)) {}
  ~ForcedQuickLevel() { ForceQuickJudgeLevel(std::nullopt); }
  ForcedQuickLevel(const ForcedQuickLevel&) = delete;
  ForcedQuickLevel& operator=(const ForcedQuickLevel&) = delete;

  const bool forced;
};

}  // namespace validador::samples
