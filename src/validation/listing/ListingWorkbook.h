#pragma once
// The error listing as a workbook for a spreadsheet: the rows on sheet "Erros" (every value
// a text cell, so that nothing is read as a number or a formula; rows past the most a
// sheet holds go on to "Erros 2", "Erros 3", ...), the per-file counts on "Resumo" and what
// was checked on "Entrega". The workbook is written row by row: memory stays the same
// whatever the number of rows.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "validation/listing/ErrorListing.h"

namespace validador {

// What the sheet "Entrega" tells, in UTF-8.
struct ListingDelivery {
  std::string pasta;
  std::string caso;
  std::string banco;
  std::string algoritmo;
  std::string dataHora;  // "dd/mm/aaaa hh:mm:ss"
  std::string versao;
};

// Whether this build writes workbooks (it needs libxlsxwriter).
bool WorkbookAvailable();

// A listing's rows in order, each handed to `take` with its file's name: from memory or
// from the work files they were gathered in.
using ListingRowTaker = std::function<void(std::string_view arquivo, const ListingRow& row)>;
using ListingRows = std::function<void(const ListingRowTaker& take)>;

struct WorkbookWritten {
  std::int64_t errosSheets = 0;  // "Erros", "Erros 2", ...
  std::int64_t cutCells = 0;     // cells longer than a cell holds, cut (see WorkbookCell.h)
};

// Writes the workbook of `rows` and of the counts of `files` into the file `workName`,
// which it creates or truncates; the sheets wait meanwhile in files of `workFolder` that
// have no name (they go with the process however it ends). Faults name `listing`, the
// listing's path: EInOutError with the system's cause (a full disk, a file-size limit),
// or with the workbook library's, in Portuguese. The library's own messages never reach
// the standard error.
WorkbookWritten WriteWorkbook(const std::string& workName, const std::string& workFolder,
                              const std::string& listing, const ListingRows& rows,
                              const std::vector<FileListing>& files, const ListingDelivery& delivery);

// Rows a sheet holds below its header.
inline constexpr std::int64_t kSheetRows = 1048575;

// For tests: sheets of `rows` rows (0: kSheetRows again).
void SetSheetRowsForTests(std::int64_t rows);

}  // namespace validador
