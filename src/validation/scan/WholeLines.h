#pragma once
// The lines of a block that end inside it, judged in order. The bytes are classified a
// stretch at a time (up to 16 KiB, restarted at the first line a stretch does not end);
// each line goes first through the quick check, and through the exact rules when the
// quick check does not pass it, so that what is found is what the exact rules alone find.

#include <string_view>

#include "validation/rows/LineRows.h"
#include "validation/scan/LineFacts.h"
#include "validation/scan/LineJudge.h"

namespace validador {

struct WholeLinesJudged {
  std::string_view rest;    // the bytes after the last line end: the start of a line that goes on
  bool hasLineEnd = false;  // at least one line ended
};

// `bytes` begins a line. With `listing`, the lines' rows of the error listing go to `rows`.
WholeLinesJudged JudgeWholeLines(std::string_view bytes, const LineJudge& judge, bool listing,
                                 LineFacts& facts, LineRows& rows);

}  // namespace validador
