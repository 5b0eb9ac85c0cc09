#pragma once
// The tables a delivery is loaded into, made from the typed layout table alone: one per
// record type (its table name in lower case), a column per field (its column name), the
// line number, the load and the case; then the typed columns, a number beside every
// numeric field and a date beside every date field. Also the loads' own table, `cargas`,
// and the faults of a partial load, `erros_carga`. No identifier comes from anywhere else.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "layout/UGlobal.h"

namespace validador::load {

enum class ColumnKind : unsigned char {
  Text,     // text as delivered, or a text of the load's own
  Number,   // an exact decimal number
  Date,     // a calendar date
  Integer,  // a whole number
  Flag,     // true or false
  Stamp,    // a date and time
};

struct LoadColumn {
  std::string name;
  ColumnKind kind = ColumnKind::Text;
  // The same in every row one load writes (the load, the case): an engine may send it once.
  bool sameInEveryRow = false;
};

struct LoadTable {
  std::string name;
  std::vector<LoadColumn> columns;
  // The columns an analyst joins by, one index each (a list of columns per index).
  std::vector<std::vector<std::string>> indexes;
};

// Where each cell of a record type's row comes from.
struct RecordColumns {
  std::size_t fields = 0;  // columns 0..fields-1: the fields as delivered
  // Then `linha`, `id_carga`, `id_operacao`; then one typed column per entry here: the
  // field it is read from and whether it is a number (else a date).
  struct Typed {
    std::size_t field = 0;
    bool number = false;
  };
  std::vector<Typed> typed;
};

inline constexpr std::size_t kRecordTypes = 8;

// The table of each record type, in the order of RecordTypeIndex.
const std::array<LoadTable, kRecordTypes>& RecordTables();
const LoadTable& RecordTableOf(RecordTypeIndex type);
const RecordColumns& RecordColumnsOf(RecordTypeIndex type);

// `cargas`: one row per load.
const LoadTable& LoadsTable();
// `erros_carga`: the error listing's rows of a partial load.
const LoadTable& FaultsTable();

// The column of `cargas` that counts a record type's rows: "linhas_" and its table.
std::string RowCountColumn(RecordTypeIndex type);

}  // namespace validador::load
