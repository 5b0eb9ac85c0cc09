#pragma once
// One line of a delivery file made into a row of its record type's table: the fields as
// delivered, converted to UTF-8 and never trimmed; the line number, the load and the case;
// the typed columns.

#include <cstdint>
#include <string_view>

#include "layout/UGlobal.h"
#include "load/RowBatch.h"

namespace validador::load {

struct RowContext {
  RecordTypeIndex type = rtA;
  std::int64_t loadId = 0;
  std::string_view caseNumber;  // UTF-8
};

// Appends the row of `line` (Windows-1252) to `batch`. A line with fewer fields than the
// layout has gets empty texts for the missing ones; with more, the last field holds the
// rest (such a line is never loaded: its check fails).
void AppendRecordRow(const RowContext& context, std::string_view line, std::int64_t lineNumber,
                     RowBatch& batch);

}  // namespace validador::load
