// Loads into a SQLite file: one IMMEDIATE transaction (no other writer meanwhile), one
// prepared INSERT per table, every value bound, never written into the statement.

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "load/LoadDatabase.h"
#include "load/SqliteDatabase.h"
#include "platform/FileSystem.h"

namespace validador::load {
namespace {

// Another program writing the same file is waited for this long before the load is refused.
constexpr int kBusyMilliseconds = 5000;

class Statement {
 public:
  explicit Statement(sqlite3_stmt* statement) : statement_(statement) {}
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  sqlite3_stmt* Get() const { return statement_; }

 private:
  sqlite3_stmt* statement_ = nullptr;
};

class SqliteDatabase final : public LoadDatabase {
 public:
  explicit SqliteDatabase(std::string path);
  ~SqliteDatabase() override;

  std::string Name() const override { return path_; }
  void Begin() override;
  std::int64_t AddLoad(const LoadRecord& record) override;
  void Write(const RowBatch& batch) override;
  std::vector<EarlierLoad> LoadsOf(const LoadRecord& record, std::int64_t except) override;
  void DeleteLoad(std::int64_t id) override;
  void Commit(std::int64_t id, const LoadRecord& record) override;
  void Rollback() noexcept override;

  [[noreturn]] void Fail(const std::string& where) const;
  void Execute(const std::string& sql, const std::string& where);
  std::unique_ptr<Statement> Prepare(const std::string& sql, const std::string& where);

 private:
  Statement& InsertInto(const LoadTable& table);
  void Step(sqlite3_stmt* statement, const std::string& where);

  std::string path_;
  sqlite3* db_ = nullptr;
  bool inTransaction_ = false;
  std::map<const LoadTable*, std::unique_ptr<Statement>> inserts_;
};

std::string TableWhere(const LoadTable& table) { return "tabela " + table.name; }

#ifdef _WIN32
constexpr const char* kPathSeparators = "/\\";
#else
constexpr const char* kPathSeparators = "/";
#endif

// What a user can do about the commonest errors, beside the engine's own words.
std::string HintFor(int code) {
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return " (outro programa está gravando neste banco de dados)";
    case SQLITE_FULL: return " (disco cheio)";
    case SQLITE_READONLY: return " (o banco de dados é somente leitura)";
    case SQLITE_CANTOPEN: return " (não foi possível abrir o arquivo)";
    case SQLITE_NOTADB: return " (o arquivo não é um banco de dados SQLite)";
    default: return "";
  }
}

// The folder a database file would be made in ("." for a bare name).
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of(kPathSeparators);
  if (slash == std::string::npos) return ".";
  return slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
}

// No count of the engine's memory: with it, every allocation of the engine (one or more a
// row, and a sorted record each when the indexes are built) takes a lock. Set once, before the
// engine's first use; later it changes nothing, and that is harmless.
void StopMemoryCounting() {
  static const bool stopped = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
  static_cast<void>(stopped);
}

SqliteDatabase::SqliteDatabase(std::string path) : path_(std::move(path)) {
  StopMemoryCounting();
  const int opened = sqlite3_open_v2(
      path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (opened != SQLITE_OK) {
    const bool noFolder = (opened & 0xff) == SQLITE_CANTOPEN && !platform::IsDirectory(FolderOf(path_));
    const std::string message = (db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(opened)) +
                                (noFolder ? " (a pasta do arquivo não existe)" : HintFor(opened));
    sqlite3_close(db_);
    db_ = nullptr;
    throw ELoadError("banco de dados " + path_ + ": " + message);
  }
  sqlite3_busy_timeout(db_, kBusyMilliseconds);
  sqlite3_extended_result_codes(db_, 1);
  try {
    // 4 MiB of pages; the sort that builds the indexes at the end takes as much again. The
    // load's memory must stay the same whatever the delivery's size, and more is slower: the
    // index sort's runs then outgrow the processor's caches (300 MB took 10 s with 8 MiB and
    // 4 KiB pages, 7.3 s with 4 MiB and 16 KiB pages). Pages of 16 KiB take fewer reads and
    // splits; the size is the file's own and is set only while the file is still empty. The
    // cache's size in KiB is counted in pages of the size it meets: the page size comes first.
    // (It reads the file's header: a file that is no database fails here.)
    Execute("PRAGMA page_size = 16384", "");
    Execute("PRAGMA cache_size = -4096", "");
  } catch (...) {
    // No destructor runs for a constructor that throws: the connection is closed here.
    sqlite3_close(db_);
    db_ = nullptr;
    throw;
  }
}

SqliteDatabase::~SqliteDatabase() {
  if (inTransaction_) Rollback();
  inserts_.clear();
  sqlite3_close(db_);
}

void SqliteDatabase::Fail(const std::string& where) const {
  const int code = sqlite3_errcode(db_);
  const std::string message = sqlite3_errmsg(db_) + HintFor(code);
  throw ELoadError("banco de dados " + path_ + (where.empty() ? "" : ", " + where) + ": " + message);
}

void SqliteDatabase::Execute(const std::string& sql, const std::string& where) {
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) Fail(where);
}

std::unique_ptr<Statement> SqliteDatabase::Prepare(const std::string& sql, const std::string& where) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
    sqlite3_finalize(statement);
    Fail(where);
  }
  return std::make_unique<Statement>(statement);
}

void SqliteDatabase::Step(sqlite3_stmt* statement, const std::string& where) {
  const int stepped = sqlite3_step(statement);
  if (stepped != SQLITE_DONE && stepped != SQLITE_ROW) Fail(where);
}

void SqliteDatabase::Begin() {
  Execute("BEGIN IMMEDIATE", "");
  inTransaction_ = true;
  for (const LoadTable* table : AllLoadTables())
    Execute(CreateTableStatement(*table, false), TableWhere(*table));
}

Statement& SqliteDatabase::InsertInto(const LoadTable& table) {
  std::unique_ptr<Statement>& insert = inserts_[&table];
  if (!insert) {
    std::string sql = "INSERT INTO " + Quoted(table.name) + " (";
    std::string values;
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
      if (i > 0) {
        sql += ", ";
        values += ", ";
      }
      sql += Quoted(table.columns[i].name);
      values += '?';
    }
    sql += ") VALUES (" + values + ")";
    insert = Prepare(sql, TableWhere(table));
  }
  return *insert;
}

// A column the same in every row is bound from the batch's first row and kept: a reset
// statement keeps its values until they are cleared, after the batch.
void SqliteDatabase::Write(const RowBatch& batch) {
  sqlite3_stmt* insert = InsertInto(batch.Table()).Get();
  const std::size_t columns = batch.Columns();
  const std::vector<LoadColumn>& described = batch.Table().columns;
  for (std::size_t row = 0; row < batch.Rows(); ++row) {
    for (std::size_t column = 0; column < columns; ++column) {
      if (row > 0 && described[column].sameInEveryRow) continue;
      const int place = static_cast<int>(column) + 1;
      if (batch.IsNull(row, column)) {
        sqlite3_bind_null(insert, place);
      } else {
        const std::string_view cell = batch.Cell(row, column);
        sqlite3_bind_text(insert, place, cell.data(), static_cast<int>(cell.size()), SQLITE_STATIC);
      }
    }
    Step(insert, TableWhere(batch.Table()));
    sqlite3_reset(insert);
  }
  sqlite3_clear_bindings(insert);
}

std::int64_t SqliteDatabase::AddLoad(const LoadRecord& record) {
  RowBatch row(LoadsTable());
  row.AddNull();  // the id: the next one
  for (const std::string* text : {&record.numCaso, &record.numBanco, &record.pasta, &record.algoritmo,
                                  &record.digestoManifesto, &record.inicio}) {
    row.Add(*text);
  }
  row.AddNull();
  row.Add(record.parcial ? "1" : "0");
  for (const std::int64_t count : record.linhas) row.Add(std::to_string(count));
  Write(row);
  return sqlite3_last_insert_rowid(db_);
}

std::vector<EarlierLoad> SqliteDatabase::LoadsOf(const LoadRecord& record, std::int64_t except) {
  const std::string where = TableWhere(LoadsTable());
  const std::unique_ptr<Statement> prepared = Prepare(
      "SELECT id_carga, inicio FROM cargas WHERE num_caso = ? AND num_banco = ? AND "
      "digesto_manifesto = ? AND id_carga <> ? ORDER BY id_carga",
      where);
  const Statement& query = *prepared;
  sqlite3_bind_text(query.Get(), 1, record.numCaso.data(), static_cast<int>(record.numCaso.size()),
                    SQLITE_STATIC);
  sqlite3_bind_text(query.Get(), 2, record.numBanco.data(), static_cast<int>(record.numBanco.size()),
                    SQLITE_STATIC);
  sqlite3_bind_text(query.Get(), 3, record.digestoManifesto.data(),
                    static_cast<int>(record.digestoManifesto.size()), SQLITE_STATIC);
  sqlite3_bind_int64(query.Get(), 4, except);
  std::vector<EarlierLoad> loads;
  for (;;) {
    const int stepped = sqlite3_step(query.Get());
    if (stepped == SQLITE_DONE) break;
    if (stepped != SQLITE_ROW) Fail(where);
    const auto* began = reinterpret_cast<const char*>(sqlite3_column_text(query.Get(), 1));
    loads.push_back({sqlite3_column_int64(query.Get(), 0), began != nullptr ? began : ""});
  }
  return loads;
}

void SqliteDatabase::DeleteLoad(std::int64_t id) {
  for (const LoadTable* table : AllLoadTables()) {
    const std::string where = TableWhere(*table);
    const std::unique_ptr<Statement> erase =
        Prepare("DELETE FROM " + Quoted(table->name) + " WHERE id_carga = ?", where);
    sqlite3_bind_int64(erase->Get(), 1, id);
    Step(erase->Get(), where);
  }
}

void SqliteDatabase::Commit(std::int64_t id, const LoadRecord& record) {
  std::string sql = "UPDATE cargas SET algoritmo = ?, digesto_manifesto = ?, fim = ?, parcial = ?";
  for (std::size_t i = 0; i < kRecordTypes; ++i)
    sql += ", " + Quoted(RowCountColumn(static_cast<RecordTypeIndex>(i))) + " = ?";
  sql += " WHERE id_carga = ?";
  const std::string where = TableWhere(LoadsTable());
  {
    const std::unique_ptr<Statement> prepared = Prepare(sql, where);
    const Statement& update = *prepared;
    int place = 1;
    for (const std::string* text : {&record.algoritmo, &record.digestoManifesto, &record.fim}) {
      sqlite3_bind_text(update.Get(), place++, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    }
    sqlite3_bind_int(update.Get(), place++, record.parcial ? 1 : 0);
    for (const std::int64_t count : record.linhas) sqlite3_bind_int64(update.Get(), place++, count);
    sqlite3_bind_int64(update.Get(), place, id);
    Step(update.Get(), where);
  }
  for (const LoadTable* table : AllLoadTables()) {
    for (const std::string& statement : CreateIndexStatements(*table, false))
      Execute(statement, TableWhere(*table));
  }
  inserts_.clear();
  Execute("COMMIT", "");
  inTransaction_ = false;
}

void SqliteDatabase::Rollback() noexcept {
  inserts_.clear();
  if (inTransaction_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  inTransaction_ = false;
}

}  // namespace

std::unique_ptr<LoadDatabase> OpenSqliteDatabase(const std::string& path) {
  return std::make_unique<SqliteDatabase>(path);
}

}  // namespace validador::load
