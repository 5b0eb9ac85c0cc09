#pragma once
// What a load takes from a check, from the same read: each file's lines, whole and in file
// order, the listing's rows of its lines (when the listing is on) before the line they
// are about, and the file's verdict once it is judged.

#include <string_view>

#include "layout/UGlobal.h"
#include "validation/check/FileVerdict.h"
#include "validation/rows/ListingRow.h"

namespace validador {

class CargaFeed {
 public:
  virtual ~CargaFeed() = default;
  // A file's read begins: every file read for the log, and those only the listing reads.
  virtual void FileBegins(RecordTypeIndex type, std::string_view nameOnDisk) = 0;
  // Its next line (Windows-1252, without its line end), numbered from 1. `cut`: longer than
  // any line of a layout, so kept in part only (such a line has a fault).
  virtual void Line(std::string_view line, bool cut) = 0;
  // A listing row of one of its lines, with its texts, before that line comes.
  virtual void LineFault(const ListingRow& row) = 0;
  // The file's verdict (a missing file has one, and no lines).
  virtual void FileJudged(const FileVerdict& verdict) = 0;
};

}  // namespace validador
