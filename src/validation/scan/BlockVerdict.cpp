/*
 * Splits one block into the end of a line begun earlier, the lines lying whole inside it, and the
 * start of a line that goes past it. The head runs to the first CR. JudgeWholeLines judges the
 * rest and returns what follows its last line end, which becomes the tail. Tabs are counted on the
 * raw bytes, not on the condensed text.
 */
#include "validation/scan/BlockVerdict.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "validation/scan/LineCondenser.h"
#include "validation/scan/WholeLines.h"

namespace validador {
namespace {

constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';

std::string Condensed(std::string_view piece) {
  LineCondenser condenser;
  condenser.Append(piece);
  return std::string(condenser.Line());
}

std::int64_t TabsIn(std::string_view piece) { return std::count(piece.begin(), piece.end(), '\t'); }

// The position of the next CR in `bytes`, or npos.
std::size_t NextLineEnd(std::string_view bytes) {
  const void* found = std::memchr(bytes.data(), kCarriageReturn, bytes.size());
  return found == nullptr ? std::string_view::npos
                          : static_cast<std::size_t>(static_cast<const char*>(found) - bytes.data());
}

// Drops the line end at the front: the CR, and the line feed right after it.
void DropLineEnd(std::string_view& bytes, std::size_t lineEnd) {
  bytes.remove_prefix(lineEnd + 1);
  if (!bytes.empty() && bytes.front() == kLineFeed) bytes.remove_prefix(1);
}

}  // namespace

BlockVerdict JudgeBlock(std::string_view bytes, bool startsLine, bool skipLineFeed, const LineJudge& judge,
                        ListingWanted listing) {
  BlockVerdict verdict;
  verdict.rows.cap = listing.cap;
  verdict.startsLine = startsLine;
  // The line feed of a CR that ended the previous block may open this one; dropping it keeps it
  // out of the head or the first line.
  if (skipLineFeed && !bytes.empty() && bytes.front() == kLineFeed) bytes.remove_prefix(1);
  if (!startsLine) {
    const std::size_t lineEnd = NextLineEnd(bytes);
    verdict.head = Condensed(bytes.substr(0, lineEnd));
    verdict.headTabs = TabsIn(bytes.substr(0, lineEnd));
    // Without a CR the whole block continues the pending line, so there are no whole lines and no
    // tail.
    if (lineEnd == std::string_view::npos) return verdict;
    verdict.hasLineEnd = true;
    DropLineEnd(bytes, lineEnd);
  }
  const WholeLinesJudged judged = JudgeWholeLines(bytes, judge, listing.wanted, verdict.facts, verdict.rows);
  verdict.hasLineEnd = verdict.hasLineEnd || judged.hasLineEnd;
  bytes = judged.rest;
  verdict.tail = Condensed(bytes);
  verdict.tailTabs = TabsIn(bytes);
  return verdict;
}

}  // namespace validador
