#include "validation/scan/WholeLines.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "validation/rules/SeparaCampos.h"
#include "validation/scan/ByteClassMasks.h"
#include "validation/scan/QuickJudgeLevel.h"
#include "validation/scan/QuickLineCheck.h"

namespace validador {
namespace {

constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';

// Chunks classified at once: 16 KiB of bytes, their classes well inside the first-level cache.
constexpr std::size_t kStretchChunks = 256;
constexpr std::size_t kStretchBytes = kStretchChunks * kClassChunk;

// The classes of a stretch, with a last entry of no bytes after its end (read by a field
// whose window runs past it).
using StretchMasks = std::array<ByteClassMasks, kStretchChunks + 1>;

// Classifies `size` bytes (at most a stretch); a last partial chunk is classified from a
// copy padded with zeros, which fall in no class.
void Classify(ChunkClassifier classify, const char* bytes, std::size_t size, StretchMasks& masks) {
  const std::size_t whole = size / kClassChunk;
  classify(bytes, whole, masks.data());
  std::size_t chunks = whole;
  if (size % kClassChunk != 0) {
    std::array<char, kClassChunk> padded{};
    std::memcpy(padded.data(), bytes + whole * kClassChunk, size % kClassChunk);
    classify(padded.data(), 1, masks.data() + whole);
    ++chunks;
  }
  masks[chunks] = {};
}

// The judging of one line through the exact rules, as the block's judge asks for.
class ExactJudging {
 public:
  ExactJudging(const LineJudge& judge, bool listing, LineFacts& facts, LineRows& rows)
      : judge_(judge), listing_(listing), facts_(facts), rows_(rows) {}

  void operator()(std::string_view line) {
    if (listing_) {
      judge_.JudgeAndList(line, facts_, fields_, rows_);
    } else {
      judge_.Judge(line, facts_, fields_);
    }
  }

 private:
  const LineJudge& judge_;
  bool listing_;
  LineFacts& facts_;
  LineRows& rows_;
  TRetorno fields_;
};

// Where the line after a line end at `lineEnd` begins: past the CR and a line feed right after it.
std::size_t AfterLineEnd(std::string_view bytes, std::size_t lineEnd) {
  const std::size_t next = lineEnd + 1;
  return next < bytes.size() && bytes[next] == kLineFeed ? next + 1 : next;
}

// Every line through the exact rules, as the quick check's absence leaves it.
WholeLinesJudged ExactOnly(std::string_view bytes, ExactJudging& exact) {
  WholeLinesJudged judged;
  std::size_t start = 0;
  for (std::size_t lineEnd; (lineEnd = bytes.find(kCarriageReturn, start)) != std::string_view::npos;) {
    judged.hasLineEnd = true;
    exact(bytes.substr(start, lineEnd - start));
    start = AfterLineEnd(bytes, lineEnd);
  }
  judged.rest = bytes.substr(std::min(start, bytes.size()));
  return judged;
}

// Judges the lines that end in the stretch of `bytes` from `start`; the start of the
// first line it does not end, or npos when it ends none.
std::size_t JudgeStretch(std::string_view bytes, std::size_t start, const StretchMasks& masks,
                         const QuickLineCheck& quick, LineFacts& facts, ExactJudging& exact) {
  const char* stretch = bytes.data() + start;
  const std::size_t size = std::min(kStretchBytes, bytes.size() - start);
  const std::size_t chunks = (size + kClassChunk - 1) / kClassChunk;
  std::size_t lineStart = 0;  // within the stretch
  bool anyLineEnd = false;
  // The next stretch's bytes are fetched into the cache while this one's lines are judged,
  // so that classifying them does not wait on memory.
  const std::size_t aheadChunks = std::min(bytes.size() - start, 2 * kStretchBytes) / kClassChunk;
  for (std::size_t chunk = 0; chunk < chunks; ++chunk) {
    if (chunk + kStretchChunks < aheadChunks)
      __builtin_prefetch(stretch + (chunk + kStretchChunks) * kClassChunk);
    for (std::uint64_t ends = masks[chunk].lineEnds; ends != 0; ends &= ends - 1) {
      const std::size_t lineEnd = chunk * kClassChunk + static_cast<unsigned>(std::countr_zero(ends));
      anyLineEnd = true;
      if (quick.Passes(stretch, masks.data(), lineStart, lineEnd)) {
        ++facts.count;
      } else {
        exact(std::string_view(stretch + lineStart, lineEnd - lineStart));
      }
      lineStart = AfterLineEnd(bytes, start + lineEnd) - start;
    }
  }
  return anyLineEnd ? start + lineStart : std::string_view::npos;
}

}  // namespace

WholeLinesJudged JudgeWholeLines(std::string_view bytes, const LineJudge& judge, bool listing,
                                 LineFacts& facts, LineRows& rows) {
  ExactJudging exact(judge, listing, facts, rows);
  const ChunkClassifier classify = ClassifierInUse();
  if (classify == nullptr) return ExactOnly(bytes, exact);
  WholeLinesJudged judged;
  StretchMasks masks;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t size = std::min(kStretchBytes, bytes.size() - start);
    Classify(classify, bytes.data() + start, size, masks);
    const std::size_t next = JudgeStretch(bytes, start, masks, judge.Quick(), facts, exact);
    if (next != std::string_view::npos) {
      judged.hasLineEnd = true;
      start = next;
      continue;
    }
    if (start + size == bytes.size()) break;
    // A line longer than a stretch: through the exact rules.
    const std::size_t lineEnd = bytes.find(kCarriageReturn, start + size);
    if (lineEnd == std::string_view::npos) break;
    judged.hasLineEnd = true;
    exact(bytes.substr(start, lineEnd - start));
    start = AfterLineEnd(bytes, lineEnd);
  }
  judged.rest = bytes.substr(std::min(start, bytes.size()));
  return judged;
}

}  // namespace validador
