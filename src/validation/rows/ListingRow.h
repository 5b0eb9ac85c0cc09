#pragma once
// One row of the error listing: a fault of a whole file or of one of its lines, with the
// log's own text (Windows-1252). The scan makes them, the listing writes them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace validador {

// What a row is about; the line stages are judged in this order and the first that fails
// gives the line's rows.
enum class Regra : std::uint8_t {
  Arquivo,      // the whole file: missing, empty, its line count, its header
  Codificacao,  // the whole file looks written in UTF-8
  Banco,        // the line's bank number
  Letra,        // the line's type letter
  Campos,       // the line's number of fields
  Campo,        // one field, judged alone
};

// "arquivo", "codificacao", "banco", "letra", "campos" or "campo".
std::string_view NomeDaRegra(Regra regra);

struct ListingRow {
  std::int64_t linha = 0;  // from 1; 0 for a row about the whole file
  Regra regra = Regra::Arquivo;
  int coluna = 0;        // Campo: the field's position, from 1
  std::string campo;     // Campo: the field's name without its leading blank
  std::string mensagem;  // Windows-1252
  std::string valor;     // Campo: the value, Windows-1252, cut to kValueCharacters
  bool valorCortado = false;
  // The numbers a count row and a field-count row are about: the count the identification
  // file declared and the lines found; the fields of the layout and the fields found.
  // Unset for the other rows.
  std::optional<std::int64_t> esperado;
  std::optional<std::int64_t> encontrado;

  static constexpr std::size_t kValueCharacters = 200;
};

// The log's text for a line that fails its bank number, type letter or field count, as it
// would stand if this line were the file's first fault.
std::string MensagemDaLinha(Regra regra, std::string_view tabela, std::int64_t linha);

// A value as a row keeps it: at most 200 characters, and whether it was cut.
void GuardaValor(ListingRow& row, std::string_view value);

}  // namespace validador
