#pragma once
// The case and bank numbers as typed (UTF-8) before a check takes them: the check compares
// them byte for byte with the delivery's Windows-1252 texts, and a character that page cannot
// hold would be compared as '?'.

#include <optional>
#include <string>
#include <string_view>

#include "validation/check/Carga.h"

namespace validador {

// The input holding a character Windows-1252 cannot hold, and that character (UTF-8).
struct EntradaForaDoCp1252 {
  Entrada entrada = Entrada::Caso;
  std::string caractere;
};

// The first such character of the case number, else of the bank number; nullopt when both fit.
std::optional<EntradaForaDoCp1252> EntradaForaDoCp1252De(std::string_view casoUtf8,
                                                         std::string_view bancoUtf8);

}  // namespace validador
