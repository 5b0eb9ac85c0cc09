#pragma once
// The layouts as a typed table: per record type its letter, standard file name, table name
// and one row per field (its name as the catalogue's list gives it, its column name, its
// type, its maximum length and the special rule that applies to it). The rows are read from
// the catalogue's texts when the program is compiled; nothing splits them at run time.

#include <cstdint>
#include <span>
#include <string_view>

#include "layout/UGlobal.h"

namespace validador {

enum class FieldType : char { Text = 'S', Numeric = 'N', Date = 'D' };

// The rule tied to a field beyond its type and length.
enum class FieldRule : std::uint8_t {
  None,
  NaturezaLancamento,  // "C" or "D" (E and O files)
  TipoConta,           // an account type from 1 to 4
  TipoTitular,         // a holder type's first character
  SoDigitos,           // a text field of digits only (bank, branch, account, statement key)
  Valor,               // a money field that needs its decimal comma
  RendaOpcional,       // a numeric field of B's incomes that may be empty
};

struct FieldRow {
  std::string_view name;    // as the list splits it, leading blank kept (" num_banco")
  std::string_view column;  // without the leading blank ("num_banco")
  FieldType type = FieldType::Text;
  int maxLength = 0;
  FieldRule rule = FieldRule::None;
};

struct RecordLayout {
  RecordTypeIndex type = rtA;
  char letter = 'A';
  std::string_view fileName;   // "A_CADASTRO_AGENCIAS.txt"
  std::string_view tableName;  // "A_cadastro_agencia"
  std::span<const FieldRow> fields;
};

// The layout of a record type.
const RecordLayout& RecordLayoutOf(RecordTypeIndex type);

}  // namespace validador
