#include "load/DatabaseRows.h"

#ifdef VALIDADOR_TEST_POSTGRES
#include <libpq-fe.h>
#endif
#include <sqlite3.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {
namespace {

bool IsPostgres(const std::string& target) { return target.starts_with("postgresql://"); }

std::vector<Row> SqliteRows(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    throw std::runtime_error("cannot open " + path);
  }
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    const std::string error = sqlite3_errmsg(db);
    sqlite3_close(db);
    throw std::runtime_error(error + ": " + sql);
  }
  std::vector<Row> rows;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      if (text == nullptr) {
        row.emplace_back();
      } else {
        row.emplace_back(
            std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))));
      }
    }
    rows.push_back(std::move(row));
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return rows;
}

#ifdef VALIDADOR_TEST_POSTGRES
std::vector<Row> PostgresRows(const std::string& uri, const std::string& sql) {
  PGconn* connection = PQconnectdb(uri.c_str());
  PGresult* result = PQexec(connection, sql.c_str());
  if (PQresultStatus(result) != PGRES_TUPLES_OK) {
    const std::string error = PQerrorMessage(connection);
    PQclear(result);
    PQfinish(connection);
    throw std::runtime_error(error + ": " + sql);
  }
  std::vector<Row> rows;
  for (int r = 0; r < PQntuples(result); ++r) {
    Row row;
    for (int c = 0; c < PQnfields(result); ++c) {
      if (PQgetisnull(result, r, c) != 0) {
        row.emplace_back();
      } else {
        row.emplace_back(
            std::string(PQgetvalue(result, r, c), static_cast<std::size_t>(PQgetlength(result, r, c))));
      }
    }
    rows.push_back(std::move(row));
  }
  PQclear(result);
  PQfinish(connection);
  return rows;
}
#else
std::vector<Row> PostgresRows(const std::string& uri, const std::string&) {
  throw std::runtime_error("this build has no PostgreSQL: " + uri);
}
#endif

}  // namespace

std::vector<Row> QueryRows(const std::string& target, const std::string& sql) {
  return IsPostgres(target) ? PostgresRows(target, sql) : SqliteRows(target, sql);
}

std::string QueryValue(const std::string& target, const std::string& sql) {
  const std::vector<Row> rows = QueryRows(target, sql);
  if (rows.size() != 1 || rows.front().size() != 1) throw std::runtime_error("not one value: " + sql);
  return rows.front().front().value_or("");
}

bool HasTable(const std::string& target, const std::string& table) {
  const std::string sql =
      IsPostgres(target)
          ? "SELECT count(*) FROM information_schema.tables WHERE table_name = '" + table + "'"
          : "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = '" + table + "'";
  return QueryValue(target, sql) != "0";
}

}  // namespace testsupport
