/*
 * Builds the tables a delivery is loaded into from the record layouts alone, and also builds
 * `cargas` and `erros_carga`. MakeRecordTable turns one layout into a LoadTable and the
 * RecordColumns that map its cells, checks every identifier and then derives the indexes.
 * AllRecordTables builds all kRecordTypes of them once in a function-local static, and
 * RecordTables copies only their LoadTable halves into a static of its own. LoadsTable appends one
 * row-count column per record type, so building it also builds the record tables. Every accessor
 * returns a reference into a static that lasts for the rest of the program.
 */
#include "load/LoadTables.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "layout/LayoutTable.h"

namespace validador::load {
namespace {

// Only ASCII A–Z are changed; other bytes, UTF-8 sequences included, pass through unchanged and
// then fail RequirePlainIdentifier.
std::string Lowercase(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return lower;
}

// Identifiers are quoted in every statement; still, only plain ones are ever made.
void RequirePlainIdentifier(const std::string& name) {
  // An empty name, an upper-case letter, a space or a quote fails. The throw happens inside a
  // static's initializer, so that static stays unbuilt and the accessor throws to its caller.
  const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
  if (!plain) throw std::logic_error("identificador de tabela inválido: " + name);
}

// The keys an analyst joins by, where the table has them. An account key puts the account
// first and the bank last: a delivery comes from one bank, and a key that begins with a column
// every row shares is slow to sort when the index is built (each comparison goes on to the
// next columns) and no better to search by than one that begins with the account.
std::vector<std::vector<std::string>> IndexesOf(const LoadTable& table) {
  const auto has = [&table](std::string_view column) {
    return std::any_of(table.columns.begin(), table.columns.end(),
                       [column](const LoadColumn& c) { return c.name == column; });
  };
  // Every record table gets an id_carga index first, because MakeRecordTable always adds that
  // column.
  std::vector<std::vector<std::string>> indexes{{"id_carga"}};
  // Each triple is account, branch and bank. An empty account means the key has only a branch and
  // a bank.
  for (const auto& [account, branch, bank] :
       {std::array<std::string_view, 3>{"num_conta", "num_agencia", "num_banco"},
        std::array<std::string_view, 3>{"", "numero_agencia", "numero_banco"},
        std::array<std::string_view, 3>{"conta_origem_destino", "agencia_origem_destino",
                                        "banco_origem_destino"}}) {
    // No key is made unless both the bank and the branch exist, even when the account column is
    // there.
    if (!has(bank) || !has(branch)) continue;
    std::vector<std::string> key;
    // A missing account just drops out: a table with only num_agencia and num_banco gets
    // {num_agencia, num_banco}.
    if (!account.empty() && has(account)) key.emplace_back(account);
    key.emplace_back(branch);
    key.emplace_back(bank);
    indexes.push_back(std::move(key));
  }
  // Each document column that is present gets an index of its own, after the account keys. The
  // list order decides the _iN numbers that CreateIndexStatements gives.
  for (const std::string_view document : {"num_documento", "cpf_cnpj_titular", "cpf_cnpj_benef_depos_1",
                                          "cpf_cnpj_benef_depos_2", "cpf_cnpj_benef_depos_3"}) {
    if (has(document)) indexes.push_back({std::string(document)});
  }
  return indexes;
}

// Keeps a table and its cell map together, so both come from one pass over the layout.
struct RecordTable {
  LoadTable table;
  RecordColumns columns;
};

RecordTable MakeRecordTable(RecordTypeIndex type) {
  const RecordLayout& layout = RecordLayoutOf(type);
  RecordTable made;
  made.table.name = Lowercase(layout.tableName);
  // The delivered fields come first. Typed entries later refer to them by their position below
  // this count.
  made.columns.fields = layout.fields.size();
  for (const FieldRow& field : layout.fields) made.table.columns.push_back({std::string(field.column)});
  // These three columns follow the fields in the order RecordColumns documents. id_carga and
  // id_operacao are marked as holding one value for the whole load.
  made.table.columns.push_back({"linha", ColumnKind::Integer});
  made.table.columns.push_back({"id_carga", ColumnKind::Integer, true});
  made.table.columns.push_back({"id_operacao", ColumnKind::Text, true});
  // One typed column per numeric or date field, in field order; other field types add nothing. For
  // example, field 0 valor (numeric) and field 1 data (date) add valor_num then data_dt, with
  // typed entries {0,true} and {1,false}.
  for (std::size_t i = 0; i < layout.fields.size(); ++i) {
    const FieldRow& field = layout.fields[i];
    if (field.type == FieldType::Numeric) {
      made.table.columns.push_back({std::string(field.column) + "_num", ColumnKind::Number});
      made.columns.typed.push_back({i, true});
    } else if (field.type == FieldType::Date) {
      made.table.columns.push_back({std::string(field.column) + "_dt", ColumnKind::Date});
      made.columns.typed.push_back({i, false});
    }
  }
  // Runs after every column is added, so the derived _num and _dt names are checked too.
  RequirePlainIdentifier(made.table.name);
  for (const LoadColumn& column : made.table.columns) RequirePlainIdentifier(column.name);
  // Indexes come last because IndexesOf searches the finished column list.
  made.table.indexes = IndexesOf(made.table);
  return made;
}

const std::array<RecordTable, kRecordTypes>& AllRecordTables() {
  // The C++ standard makes this initialization thread-safe and run once. If MakeRecordTable
  // throws, a later call tries again.
  static const std::array<RecordTable, kRecordTypes> tables = [] {
    std::array<RecordTable, kRecordTypes> made;
    for (std::size_t i = 0; i < kRecordTypes; ++i) made[i] = MakeRecordTable(static_cast<RecordTypeIndex>(i));
    return made;
  }();
  return tables;
}

}  // namespace

const std::array<LoadTable, kRecordTypes>& RecordTables() {
  static const std::array<LoadTable, kRecordTypes> tables = [] {
    std::array<LoadTable, kRecordTypes> made;
    for (std::size_t i = 0; i < kRecordTypes; ++i) made[i] = AllRecordTables()[i].table;
    return made;
  }();
  return tables;
}

const LoadTable& RecordTableOf(RecordTypeIndex type) {
  return RecordTables()[static_cast<std::size_t>(type)];
}

const RecordColumns& RecordColumnsOf(RecordTypeIndex type) {
  return AllRecordTables()[static_cast<std::size_t>(type)].columns;
}

std::string RowCountColumn(RecordTypeIndex type) { return "linhas_" + RecordTableOf(type).name; }

const LoadTable& LoadsTable() {
  static const LoadTable table = [] {
    // id_carga must stay first: CreateTableStatement turns column 0 of this table into the
    // auto-increment key. The one index matches the lookup by case, bank and manifest digest.
    LoadTable made{"cargas",
                   {{"id_carga", ColumnKind::Integer},
                    {"num_caso", ColumnKind::Text},
                    {"num_banco", ColumnKind::Text},
                    {"pasta", ColumnKind::Text},
                    {"algoritmo", ColumnKind::Text},
                    {"digesto_manifesto", ColumnKind::Text},
                    {"inicio", ColumnKind::Stamp},
                    {"fim", ColumnKind::Stamp},
                    {"parcial", ColumnKind::Flag}},
                   {{"num_caso", "num_banco", "digesto_manifesto"}}};
    // Row-count columns follow in RecordTypeIndex order, the same order as LoadRecord::linhas.
    for (std::size_t i = 0; i < kRecordTypes; ++i) {
      made.columns.push_back({RowCountColumn(static_cast<RecordTypeIndex>(i)), ColumnKind::Integer});
    }
    return made;
  }();
  return table;
}

const LoadTable& FaultsTable() {
  // The (tabela, linha) index lets a fault be found by the table and line it names.
  static const LoadTable table{"erros_carga",
                               {{"id_carga", ColumnKind::Integer, true},
                                {"tabela", ColumnKind::Text},
                                {"arquivo", ColumnKind::Text},
                                {"linha", ColumnKind::Integer},
                                {"regra", ColumnKind::Text},
                                {"coluna", ColumnKind::Integer},
                                {"campo", ColumnKind::Text},
                                {"mensagem", ColumnKind::Text},
                                {"valor", ColumnKind::Text}},
                               {{"id_carga"}, {"tabela", "linha"}}};
  return table;
}

}  // namespace validador::load
