// The quick line check against the exact rules: the input's bytes cut into blocks of sizes
// chosen by the input, each judged with the quick check at every level this processor has,
// must give what the exact rules alone give (facts, listing rows, head and tail), so a line
// the quick check passes is one the exact rules find right. The bank number is the
// examples' or another, so that right lines and lines of a wrong bank both come, or one of
// another length than three.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "validation/QuickJudgeLevels.h"
#include "validation/VerdictText.h"
#include "validation/scan/BlockVerdict.h"
#include "validation/scan/LineJudge.h"
#include "validation/scan/QuickJudgeLevel.h"

namespace validador::fuzz {
namespace {

// The verdicts of the blocks, joined, at the level in use.
std::string Verdicts(std::string_view bytes, const LineJudge& judge, bool listing, std::uint8_t cuts) {
  BlockSizes sizes(cuts, cuts & 0x80 ? 40000 : 300);
  std::string verdicts;
  bool startsLine = true;
  while (!bytes.empty()) {
    const std::string_view block = bytes.substr(0, sizes.Next());
    bytes.remove_prefix(block.size());
    const bool skipLineFeed = (block.size() & 1) != 0;
    verdicts += samples::TextOf(JudgeBlock(block, startsLine, skipLineFeed, judge, {listing, -1}));
    startsLine = (block.size() & 2) != 0;
  }
  return verdicts;
}

std::string VerdictsAt(std::optional<QuickJudgeLevel> level, std::string_view bytes, const LineJudge& judge,
                       bool listing, std::uint8_t cuts) {
  ForceQuickJudgeLevel(level);
  std::string verdicts = Verdicts(bytes, judge, listing, cuts);
  ForceQuickJudgeLevel(std::nullopt);
  return verdicts;
}

}  // namespace
}  // namespace validador::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace validador;
  using namespace validador::fuzz;
  FuzzInput input(data, size);
  const RecordTypeIndex type = input.Type();
  const std::uint8_t cuts = input.Choice();
  const std::uint8_t options = input.Choice();
  const std::string_view bytes = input.Rest();
  const bool listing = (options & 1) != 0;
  const JudgeMode mode = (options & 2) != 0 ? JudgeMode::PreScan : JudgeMode::PreScanAndRun;
  // Banks of three characters, whose lines open with them, and of other lengths.
  constexpr const char* kBanks[] = {"987", "001", "01", "9870"};
  const LineJudge judge(type, kBanks[(options >> 2) & 3], mode);

  const std::string exact = VerdictsAt(QuickJudgeLevel::ExactOnly, bytes, judge, listing, cuts);
  for (const QuickJudgeLevel level : samples::kQuickLevels) {
    if (!QuickJudgeLevelAvailable(level)) continue;
    const std::string quick = VerdictsAt(level, bytes, judge, listing, cuts);
    if (quick != exact) Mismatch(("verdicts at level " + samples::NameOf(level)).c_str(), quick, exact);
  }
  return 0;
}
