/*
 * Turns one tab-separated delivery line into the cells of one table row. It splits the line into
 * exactly as many fields as the record type's layout counts and adds each as text. Then come the
 * line number, the load id and the case number. Last comes one typed cell per typed entry of the
 * layout, read again from the fields already split.
 */
#include "load/RecordRow.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Cp1252.h"
#include "load/LoadTables.h"
#include "load/TypedValues.h"

namespace validador::load {
namespace {

// The fields of the line, as many as the layout has.
void SplitFields(std::string_view line, std::size_t count, std::vector<std::string_view>& fields) {
  fields.assign(count, std::string_view());
  for (std::size_t i = 0; i < count; ++i) {
    // The last field gets no tab search, so extra tabs stay inside it: with 3 fields, "a\tb\tc\td"
    // gives "a", "b", "c\td".
    const std::size_t tab = i + 1 < count ? line.find('\t') : std::string_view::npos;
    fields[i] = line.substr(0, tab);
    // Fields after the last tab keep the empty views that assign put there.
    if (tab == std::string_view::npos) return;
    line.remove_prefix(tab + 1);
  }
}

bool IsAscii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

void AddConverted(std::string_view field, RowBatch& batch) {
  // ASCII bytes are the same in Windows-1252 and UTF-8, so these skip conversion.
  if (IsAscii(field)) {
    batch.Add(field);
  } else {
    batch.Add(Cp1252ToUtf8(field));
  }
}

void AddOptional(const std::optional<std::string>& value, RowBatch& batch) {
  if (value) {
    batch.Add(*value);
  } else {
    batch.AddNull();
  }
}

}  // namespace

void AppendRecordRow(const RowContext& context, std::string_view line, std::int64_t lineNumber,
                     RowBatch& batch) {
  const RecordColumns& columns = RecordColumnsOf(context.type);
  // Reused per thread to keep its capacity; its views point into `line` and are valid only during
  // this call.
  thread_local std::vector<std::string_view> fields;
  SplitFields(line, columns.fields, fields);
  for (const std::string_view field : fields) AddConverted(field, batch);
  batch.Add(std::to_string(lineNumber));
  batch.Add(std::to_string(context.loadId));
  batch.Add(context.caseNumber);
  for (const RecordColumns::Typed& typed : columns.typed) {
    const std::string_view field = fields[typed.field];
    AddOptional(typed.number ? NumberOf(field) : DateOf(field), batch);
  }
}

}  // namespace validador::load
