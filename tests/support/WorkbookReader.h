#pragma once
// A workbook (.xlsx) read back as a spreadsheet reads it: the zip's parts inflated, each
// sheet's cells with their texts, XML entities and the "_xHHHH_" escapes decoded. Enough
// for the workbooks the program writes (inline strings and numbers), with what a reader
// would stumble over reported rather than skipped: a character XML cannot hold, a part
// that is missing.

#include <map>
#include <string>
#include <vector>

namespace testsupport {

struct WorkbookCell {
  std::string text;  // UTF-8, decoded
  std::string type;  // the cell's "t" attribute ("inlineStr", "s", ...; "" for a number)
  int style = 0;     // its "s" attribute
};

struct WorkbookSheet {
  std::string name;
  std::vector<std::vector<WorkbookCell>> rows;  // every row from row 1, cells from column A
  std::string xml;                              // the sheet's XML as written
};

struct Workbook {
  std::vector<WorkbookSheet> sheets;         // in the workbook's order
  std::map<std::string, std::string> parts;  // every part of the zip, by name, inflated
  std::vector<std::string> faults;           // what a spreadsheet would refuse or repair
};

// Reads the workbook at `path` (UTF-8). Throws std::runtime_error when it is no zip.
Workbook ReadWorkbook(const std::string& path);

// The cells' texts of a sheet, row by row, short rows padded with "" to `width`.
std::vector<std::vector<std::string>> TextsOf(const WorkbookSheet& sheet, std::size_t width);

// "_xHHHH_" as a spreadsheet reads it in a cell's text: the character HHHH.
std::string DecodeCellEscapes(const std::string& text);

}  // namespace testsupport
