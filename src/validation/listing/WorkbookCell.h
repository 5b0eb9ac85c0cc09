#pragma once
// A text as a workbook's cell holds it. The spreadsheet file format reads "_xHHHH_" in a
// cell's text as the character HHHH, so a value holding such a text is written with its
// leading "_" escaped ("_x005F_"), and shows as it is; a cell holds at most 32 767
// characters and no NUL.

#include <cstddef>
#include <string>
#include <string_view>

namespace validador {

// The most characters a cell holds.
inline constexpr std::size_t kCellCharacters = 32767;

struct CellText {
  std::string text;  // UTF-8, as written into the cell
  bool cut = false;  // the text was longer than a cell holds: cut, ending in "…"
};

// `utf8` (well-formed UTF-8) as a cell holds it: a NUL shown as "\0" (as the CSV shows it),
// the control characters other than tab and line feed and U+FFFE and U+FFFF (which the
// file's XML cannot hold as they are) written as their escapes "_xHHHH_", and a "_" that
// would start an escape in the text so written ("_x0041_", or "_x005F" before a control
// character's escape) written "_x005F_"; cut to kCellCharacters characters, the last of
// them "…", when longer. The workbook library then has nothing left to escape.
CellText CellTextOf(std::string_view utf8);

// The characters of well-formed UTF-8 text.
std::size_t Utf8Characters(std::string_view utf8);

}  // namespace validador
