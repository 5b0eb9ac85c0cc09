// Builds without libxlsxwriter write no workbook.
#include "base/Errors.h"
#include "validation/listing/ListingWorkbook.h"

namespace validador {

// Always false here, so callers can tell in advance that WriteWorkbook would only throw.
bool WorkbookAvailable() { return false; }

// Does nothing: with no workbook written, the sheet size has nothing to affect.
void SetSheetRowsForTests(std::int64_t) {}

// Throws for any arguments, before touching any file.
WorkbookWritten WriteWorkbook(const std::string&, const std::string&, const std::string&, const ListingRows&,
                              const std::vector<FileListing>&, const ListingDelivery&) {
  throw Exception("Planilha indispon\xEDvel: o programa foi compilado sem a libxlsxwriter");
}

}  // namespace validador
