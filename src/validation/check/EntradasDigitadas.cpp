/*
 * Reports which typed input, case number before bank number, holds a character Windows-1252 cannot
 * hold, and that character as typed.
 */
#include "validation/check/EntradasDigitadas.h"

#include "base/Cp1252.h"

namespace validador {

std::optional<EntradaForaDoCp1252> EntradaForaDoCp1252De(std::string_view casoUtf8,
                                                         std::string_view bancoUtf8) {
  for (const auto& [entrada, text] :
       {std::pair{Entrada::Caso, casoUtf8}, std::pair{Entrada::Banco, bancoUtf8}}) {
    // The span is a byte offset and length, so every byte of a multi-byte character is copied.
    if (const std::optional<ByteSpan> outside = FirstCharacterOutsideCp1252(text)) {
      return EntradaForaDoCp1252{entrada, std::string(text.substr(outside->offset, outside->length))};
    }
  }
  return std::nullopt;
}

}  // namespace validador
