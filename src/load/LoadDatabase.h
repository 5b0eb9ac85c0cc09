#pragma once
// A database a delivery is loaded into, all in one transaction: begun, written, then
// committed or rolled back. One implementation per engine (SQLite, PostgreSQL); the load
// itself knows none of them.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "load/LoadTables.h"
#include "load/RowBatch.h"

namespace validador::load {

// An error of the database or of the load (UTF-8): the message names the database and,
// where there is one, the table. Never holds a password.
class ELoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The row of `cargas` that describes a load.
struct LoadRecord {
  std::string numCaso;   // UTF-8
  std::string numBanco;  // UTF-8
  std::string pasta;
  std::string algoritmo;
  std::string digestoManifesto;
  std::string inicio;  // ISO 8601, local time
  std::string fim;
  bool parcial = false;
  std::array<std::int64_t, kRecordTypes> linhas{};
};

// A load recorded in `cargas` before this one.
struct EarlierLoad {
  std::int64_t id = 0;
  std::string inicio;
};

class LoadDatabase {
 public:
  virtual ~LoadDatabase() = default;

  // The database as messages name it: a file, or a server and a database (no password).
  virtual std::string Name() const = 0;
  // Begins the transaction and makes the tables that are missing.
  virtual void Begin() = 0;
  // Adds this load's row to `cargas` and returns its id.
  virtual std::int64_t AddLoad(const LoadRecord& record) = 0;
  // Writes a batch of rows.
  virtual void Write(const RowBatch& batch) = 0;
  // The loads of the same delivery, other than `except`.
  virtual std::vector<EarlierLoad> LoadsOf(const LoadRecord& record, std::int64_t except) = 0;
  // Deletes a load: its rows in every table and its row of `cargas`.
  virtual void DeleteLoad(std::int64_t id) = 0;
  // Completes this load's row of `cargas`, makes the indexes that are missing, commits.
  virtual void Commit(std::int64_t id, const LoadRecord& record) = 0;
  // Undoes everything since Begin; never throws.
  virtual void Rollback() noexcept = 0;
};

// Opens the database `target` names: a `postgresql://` or `postgres://` URI, or else the
// path of a SQLite file (made when missing). Throws ELoadError.
std::unique_ptr<LoadDatabase> OpenLoadDatabase(const std::string& target);

// Whether this build can load into PostgreSQL.
bool PostgresAvailable();
// Whether a target names a PostgreSQL database.
bool IsPostgresTarget(const std::string& target);

// The statements that make a table and its indexes, for both engines (identifiers quoted).
std::string CreateTableStatement(const LoadTable& table, bool postgres);
std::vector<std::string> CreateIndexStatements(const LoadTable& table, bool postgres);
// A quoted identifier.
std::string Quoted(const std::string& identifier);

// Every table a load writes: the eight record tables, `erros_carga` and `cargas`.
std::vector<const LoadTable*> AllLoadTables();

}  // namespace validador::load
