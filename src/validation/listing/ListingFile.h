#pragma once
// The error listing written to its file in the format asked for, whole or not at all.

#include <cstdint>
#include <string>

#include "validation/listing/ListingText.h"
#include "validation/listing/ListingWorkbook.h"

namespace validador {

// What the workbook's sheet "Entrega" tells of a check (UTF-8 texts), dated now and with
// this program's version.
ListingDelivery DatedDelivery(std::string pasta, std::string caso, std::string banco, std::string algoritmo);

// What writing the listing came to: for a workbook, its sheets of rows and its cells cut
// to the most a cell holds.
struct ListingWritten {
  WorkbookWritten workbook;
};

// Replaces the file at `path` with the listing, from its rows in memory or from the files
// they were gathered in while the check ran (ErrorListing::Spool). The old file stays as it
// was when anything fails (EInOutError naming the path, or validador::Exception); a
// workbook's work files are in the listing's own folder and go with the process however it
// ends.
ListingWritten WriteListingFile(const std::string& path, ListingFormat format, const ErrorListing& listing,
                                const ListingDelivery& delivery);

}  // namespace validador
