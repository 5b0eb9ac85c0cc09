/*
 * Maps a rule to its lowercase name by position, builds the log text of a line's bank, letter or
 * field-count fault, and stores a value cut to the row's character limit.
 */
#include "validation/rows/ListingRow.h"

#include <array>

#include "base/Mensagens.h"

namespace validador {

std::string_view NomeDaRegra(Regra regra) {
  static constexpr std::array<std::string_view, 6> kNames = {"arquivo", "codificacao", "banco",
                                                             "letra",   "campos",      "campo"};
  // Indexed by the enumerator's underlying value, so this array's order must follow Regra's
  // declaration order.
  return kNames[static_cast<std::size_t>(regra)];
}

std::string MensagemDaLinha(Regra regra, std::string_view tabela, std::int64_t linha) {
  const std::string number = std::to_string(linha);
  switch (regra) {
    case Regra::Banco: return texts::WrongBank() + number + "     " + std::string(tabela);
    case Regra::Letra: return texts::WrongLetter() + number + "\t" + std::string(tabela);
    case Regra::Campos:
      return texts::FieldCountDiffers() + std::string(tabela) + texts::LinePrefix() + number;
    default: return {};
  }
}

void GuardaValor(ListingRow& row, std::string_view value) {
  // The flag is read from the full size: a 250-character value keeps 200 characters and
  // valorCortado true.
  row.valorCortado = value.size() > ListingRow::kValueCharacters;
  row.valor = std::string(value.substr(0, ListingRow::kValueCharacters));
}

}  // namespace validador
