// Loads into PostgreSQL: one transaction, the tables' rows sent with COPY, every other
// value sent as a parameter, never written into the statement. One COPY stays open while
// batches of the same table follow one another: the server types one batch while the
// next is being made, instead of the writer waiting for each batch's end.

#include "load/PostgresDatabase.h"

#include <libpq-fe.h>
#include <poll.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace validador::load {
namespace {

struct ResultDeleter {
  void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

std::string TableWhere(const LoadTable& table) { return "tabela " + table.name; }

bool NeedsEscape(char c) { return c == '\\' || c == '\t' || c == '\n' || c == '\r'; }

// A cell in COPY's text format: the four characters that end cells and rows, and the
// backslash itself, escaped. Most cells have none: they go whole.
void AppendCopyCell(std::string_view cell, std::string& out) {
  std::size_t plain = 0;
  while (plain < cell.size() && !NeedsEscape(cell[plain])) ++plain;
  out.append(cell.data(), plain);
  for (const char c : cell.substr(plain)) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
}

class PostgresDatabase final : public LoadDatabase {
 public:
  explicit PostgresDatabase(const std::string& uri);
  ~PostgresDatabase() override;

  std::string Name() const override { return name_; }
  void Begin() override;
  std::int64_t AddLoad(const LoadRecord& record) override;
  void Write(const RowBatch& batch) override;
  std::vector<EarlierLoad> LoadsOf(const LoadRecord& record, std::int64_t except) override;
  void DeleteLoad(std::int64_t id) override;
  void Commit(std::int64_t id, const LoadRecord& record) override;
  void Rollback() noexcept override;

 private:
  [[noreturn]] void Fail(const std::string& where, const std::string& message) const;
  Result Run(const std::string& sql, const std::string& where, const std::vector<std::string>& values = {});
  void StartCopy(const LoadTable& table);
  // Whether the server sent something or closed the connection (never waits).
  bool ServerSpoke() const;
  // Ends the open COPY, if any; throws the error the server met in it.
  void EndCopy();

  std::string name_;
  PGconn* connection_ = nullptr;
  bool inTransaction_ = false;
  const LoadTable* copying_ = nullptr;  // the table whose COPY is open
  std::string data_;                    // a batch in COPY's text format
};

PostgresDatabase::PostgresDatabase(const std::string& uri) : name_(UriWithoutPassword(uri)) {
  connection_ = PQconnectdb(uri.c_str());
  if (connection_ == nullptr || PQstatus(connection_) != CONNECTION_OK) {
    const std::string message = connection_ != nullptr ? PQerrorMessage(connection_) : "sem memória";
    PQfinish(connection_);
    connection_ = nullptr;
    throw ELoadError("banco de dados " + name_ + ": " + Trimmed(message));
  }
  if (PQsetClientEncoding(connection_, "UTF8") != 0) Fail("", PQerrorMessage(connection_));
  Run("SET client_min_messages = warning", "");
}

PostgresDatabase::~PostgresDatabase() {
  Rollback();
  PQfinish(connection_);
}

void PostgresDatabase::Fail(const std::string& where, const std::string& message) const {
  throw ELoadError("banco de dados " + name_ + (where.empty() ? "" : ", " + where) + ": " + Trimmed(message));
}

Result PostgresDatabase::Run(const std::string& sql, const std::string& where,
                             const std::vector<std::string>& values) {
  EndCopy();
  std::vector<const char*> pointers;
  pointers.reserve(values.size());
  for (const std::string& value : values) pointers.push_back(value.c_str());
  Result result(PQexecParams(connection_, sql.c_str(), static_cast<int>(values.size()), nullptr,
                             pointers.data(), nullptr, nullptr, 0));
  const ExecStatusType status = PQresultStatus(result.get());
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) Fail(where, PQerrorMessage(connection_));
  return result;
}

void PostgresDatabase::Begin() {
  Run("BEGIN", "");
  inTransaction_ = true;
  for (const LoadTable* table : AllLoadTables()) Run(CreateTableStatement(*table, true), TableWhere(*table));
  // One load at a time: a second one waits here, then sees the first one's row.
  Run("LOCK TABLE cargas IN SHARE ROW EXCLUSIVE MODE", TableWhere(LoadsTable()));
}

void PostgresDatabase::StartCopy(const LoadTable& table) {
  std::string sql = "COPY " + Quoted(table.name) + " (";
  for (std::size_t i = 0; i < table.columns.size(); ++i)
    sql += (i > 0 ? ", " : "") + Quoted(table.columns[i].name);
  sql += ") FROM STDIN";
  const Result started(PQexec(connection_, sql.c_str()));
  if (PQresultStatus(started.get()) != PGRES_COPY_IN) Fail(TableWhere(table), PQerrorMessage(connection_));
  copying_ = &table;
}

void PostgresDatabase::EndCopy() {
  if (copying_ == nullptr) return;
  const std::string where = TableWhere(*copying_);
  copying_ = nullptr;
  if (PQputCopyEnd(connection_, nullptr) != 1) Fail(where, PQerrorMessage(connection_));
  for (Result result(PQgetResult(connection_)); result; result.reset(PQgetResult(connection_))) {
    if (PQresultStatus(result.get()) != PGRES_COMMAND_OK) Fail(where, PQerrorMessage(connection_));
  }
}

void PostgresDatabase::Write(const RowBatch& batch) {
  const LoadTable& table = batch.Table();
  if (copying_ != &table) {
    EndCopy();
    StartCopy(table);
  }
  data_.clear();
  data_.reserve(batch.Bytes() + batch.Rows() * batch.Columns() * 2);
  for (std::size_t row = 0; row < batch.Rows(); ++row) {
    for (std::size_t column = 0; column < batch.Columns(); ++column) {
      if (column > 0) data_ += '\t';
      if (batch.IsNull(row, column)) {
        data_ += "\\N";
      } else {
        AppendCopyCell(batch.Cell(row, column), data_);
      }
    }
    data_ += '\n';
  }
  if (PQputCopyData(connection_, data_.data(), static_cast<int>(data_.size())) != 1) {
    copying_ = nullptr;
    Fail(TableWhere(table), PQerrorMessage(connection_));
  }
  // During a COPY the server speaks only when something went wrong (an error, a shutdown, a
  // notice): the COPY ends at once, which tells the error, instead of at the table's end. A
  // write to a closed connection is kept quiet by libpq until its answer is read.
  if (ServerSpoke()) EndCopy();
}

bool PostgresDatabase::ServerSpoke() const {
  pollfd socket{PQsocket(connection_), POLLIN, 0};
  return socket.fd < 0 || poll(&socket, 1, 0) != 0;
}

std::int64_t PostgresDatabase::AddLoad(const LoadRecord& record) {
  std::string sql =
      "INSERT INTO cargas (num_caso, num_banco, pasta, algoritmo, digesto_manifesto, inicio, parcial";
  std::string values = "$1, $2, $3, $4, $5, $6, $7";
  std::vector<std::string> parameters{record.numCaso,
                                      record.numBanco,
                                      record.pasta,
                                      record.algoritmo,
                                      record.digestoManifesto,
                                      record.inicio,
                                      record.parcial ? "true" : "false"};
  for (std::size_t i = 0; i < kRecordTypes; ++i) {
    sql += ", " + Quoted(RowCountColumn(static_cast<RecordTypeIndex>(i)));
    parameters.push_back(std::to_string(record.linhas[i]));
    values += ", $" + std::to_string(parameters.size());
  }
  const Result result =
      Run(sql + ") VALUES (" + values + ") RETURNING id_carga", TableWhere(LoadsTable()), parameters);
  return std::stoll(PQgetvalue(result.get(), 0, 0));
}

std::vector<EarlierLoad> PostgresDatabase::LoadsOf(const LoadRecord& record, std::int64_t except) {
  const Result result =
      Run("SELECT id_carga, to_char(inicio, 'YYYY-MM-DD\"T\"HH24:MI:SS') FROM cargas WHERE num_caso = $1 AND "
          "num_banco = $2 AND digesto_manifesto = $3 AND id_carga <> $4 ORDER BY id_carga",
          TableWhere(LoadsTable()),
          {record.numCaso, record.numBanco, record.digestoManifesto, std::to_string(except)});
  std::vector<EarlierLoad> loads;
  loads.reserve(static_cast<std::size_t>(PQntuples(result.get())));
  for (int row = 0; row < PQntuples(result.get()); ++row) {
    loads.push_back({std::stoll(PQgetvalue(result.get(), row, 0)), PQgetvalue(result.get(), row, 1)});
  }
  return loads;
}

void PostgresDatabase::DeleteLoad(std::int64_t id) {
  for (const LoadTable* table : AllLoadTables()) {
    Run("DELETE FROM " + Quoted(table->name) + " WHERE id_carga = $1", TableWhere(*table),
        {std::to_string(id)});
  }
}

void PostgresDatabase::Commit(std::int64_t id, const LoadRecord& record) {
  std::string sql = "UPDATE cargas SET algoritmo = $1, digesto_manifesto = $2, fim = $3, parcial = $4";
  std::vector<std::string> parameters{record.algoritmo, record.digestoManifesto, record.fim,
                                      record.parcial ? "true" : "false"};
  for (std::size_t i = 0; i < kRecordTypes; ++i) {
    parameters.push_back(std::to_string(record.linhas[i]));
    sql += ", " + Quoted(RowCountColumn(static_cast<RecordTypeIndex>(i))) + " = $" +
           std::to_string(parameters.size());
  }
  parameters.push_back(std::to_string(id));
  Run(sql + " WHERE id_carga = $" + std::to_string(parameters.size()), TableWhere(LoadsTable()), parameters);
  for (const LoadTable* table : AllLoadTables()) {
    for (const std::string& statement : CreateIndexStatements(*table, true))
      Run(statement, TableWhere(*table));
  }
  Run("COMMIT", "");
  inTransaction_ = false;
}

void PostgresDatabase::Rollback() noexcept {
  if (!inTransaction_ || connection_ == nullptr) return;
  inTransaction_ = false;
  if (PQstatus(connection_) != CONNECTION_OK) return;  // the server undoes it on its own
  if (copying_ != nullptr) {
    copying_ = nullptr;
    // The open COPY fails, which ends it; its error result is not needed.
    if (PQputCopyEnd(connection_, "carga interrompida") == 1) {
      for (PGresult* result = PQgetResult(connection_); result != nullptr; result = PQgetResult(connection_))
        PQclear(result);
    }
  }
  PQclear(PQexec(connection_, "ROLLBACK"));
}

}  // namespace

std::string UriWithoutPassword(const std::string& uri) {
  char* error = nullptr;
  PQconninfoOption* options = PQconninfoParse(uri.c_str(), &error);
  if (options == nullptr) {
    PQfreemem(error);
    return "postgresql://(endereço inválido)";
  }
  std::string user, host, port, dbname;
  for (PQconninfoOption* option = options; option->keyword != nullptr; ++option) {
    if (option->val == nullptr) continue;
    const std::string keyword = option->keyword;
    if (keyword == "user") user = option->val;
    if (keyword == "host") host = option->val;
    if (keyword == "port") port = option->val;
    if (keyword == "dbname") dbname = option->val;
  }
  PQconninfoFree(options);
  std::string shown = "postgresql://";
  if (!user.empty()) shown += user + "@";
  shown += host;
  if (!port.empty()) shown += ":" + port;
  return shown + "/" + dbname;
}

std::unique_ptr<LoadDatabase> OpenPostgresDatabase(const std::string& uri) {
  return std::make_unique<PostgresDatabase>(uri);
}

}  // namespace validador::load
