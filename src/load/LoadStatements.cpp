// The statements both engines share; identifiers come only from the load tables.

#include "load/LoadDatabase.h"

#include <cstddef>
#include <string>
#include <vector>

namespace validador::load {
namespace {

std::string SqlType(ColumnKind kind, bool postgres) {
  switch (kind) {
    case ColumnKind::Text: return "TEXT";
    case ColumnKind::Number: return "NUMERIC";
    case ColumnKind::Date: return postgres ? "DATE" : "TEXT";
    case ColumnKind::Integer: return postgres ? "BIGINT" : "INTEGER";
    case ColumnKind::Flag: return postgres ? "BOOLEAN" : "INTEGER";
    case ColumnKind::Stamp: return postgres ? "TIMESTAMP" : "TEXT";
  }
  return "TEXT";
}

// Whether an index of the table begins with or holds the column.
bool IsIndexed(const LoadTable& table, const std::string& column) {
  for (const std::vector<std::string>& index : table.indexes) {
    for (const std::string& name : index) {
      if (name == column) return true;
    }
  }
  return false;
}

}  // namespace

std::string Quoted(const std::string& identifier) { return '"' + identifier + '"'; }

std::string CreateTableStatement(const LoadTable& table, bool postgres) {
  std::string sql = "CREATE TABLE IF NOT EXISTS " + Quoted(table.name) + " (";
  for (std::size_t i = 0; i < table.columns.size(); ++i) {
    const LoadColumn& column = table.columns[i];
    if (i > 0) sql += ", ";
    sql += Quoted(column.name) + ' ';
    if (&table == &LoadsTable() && i == 0) {
      sql += postgres ? "BIGSERIAL PRIMARY KEY" : "INTEGER PRIMARY KEY AUTOINCREMENT";
    } else {
      sql += SqlType(column.kind, postgres);
      // Keys (accounts, branches, document numbers) compare byte by byte in PostgreSQL: the
      // database's language order adds nothing to codes made of digits, and sorting by it made
      // building their indexes several times slower.
      if (postgres && column.kind == ColumnKind::Text && IsIndexed(table, column.name))
        sql += " COLLATE \"C\"";
    }
  }
  return sql + ")";
}

std::vector<std::string> CreateIndexStatements(const LoadTable& table, bool postgres) {
  std::vector<std::string> statements;
  // Short names, numbered in the table's order: PostgreSQL cuts names past 63 bytes.
  for (std::size_t i = 0; i < table.indexes.size(); ++i) {
    std::string list;
    for (const std::string& column : table.indexes[i]) {
      if (!list.empty()) list += ", ";
      list += Quoted(column);
    }
    // A load's rows lie together, written one after another: in PostgreSQL a block range
    // index finds them as well as a tree, and is built in one pass with no sort.
    const bool byLoad = postgres && table.indexes[i] == std::vector<std::string>{"id_carga"};
    const std::string name = table.name + "_i" + std::to_string(i + 1);
    statements.push_back("CREATE INDEX IF NOT EXISTS " + Quoted(name) + " ON " + Quoted(table.name) +
                         (byLoad ? " USING brin (" : " (") + list + ")");
  }
  return statements;
}

std::vector<const LoadTable*> AllLoadTables() {
  std::vector<const LoadTable*> tables;
  for (const LoadTable& table : RecordTables()) tables.push_back(&table);
  tables.push_back(&FaultsTable());
  tables.push_back(&LoadsTable());
  return tables;
}

bool IsPostgresTarget(const std::string& target) {
  return target.starts_with("postgresql://") || target.starts_with("postgres://");
}

}  // namespace validador::load
