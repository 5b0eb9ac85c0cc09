#pragma once
// What the error listing's workbook tells of the check it lists (its sheet "Entrega").

#include "validation/check/Carga.h"
#include "validation/listing/ListingWorkbook.h"

namespace validador {

// The last check of `carga` that ran to its end: its folder, case number and algorithm,
// whatever the boxes hold by the time the listing is saved (the boxes' when there is none),
// the bank number, dated now.
ListingDelivery EntregaDaCarga(const Carga& carga);

}  // namespace validador
