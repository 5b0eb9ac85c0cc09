/*
 * Fills the listing's delivery from the finished check's folder, case and algorithm, else from the
 * boxes; the bank number always comes from its box.
 */
#include "validation/check/EntregaDaCarga.h"

#include "base/Cp1252.h"
#include "validation/listing/ListingFile.h"

namespace validador {

ListingDelivery EntregaDaCarga(const Carga& carga) {
  const std::optional<VerificacaoConcluida>& checked = carga.Verificacao;
  return DatedDelivery(
      checked ? checked->pasta : carga.dlb1, Cp1252ToUtf8(checked ? checked->numCaso : carga.edtNrCaso),
      Cp1252ToUtf8(carga.edtNrBanco), Cp1252ToUtf8(checked ? checked->algoritmo : carga.cbHashText));
}

}  // namespace validador
