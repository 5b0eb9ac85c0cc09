/*
 * Chooses the engine by the target's prefix: PostgreSQL URIs go to PostgreSQL when the build
 * includes it, and any other target opens as a SQLite file.
 */
#include "load/LoadDatabase.h"

#include <memory>
#include <string>

#include "load/SqliteDatabase.h"
#ifdef VALIDADOR_HAS_POSTGRES
#include "load/PostgresDatabase.h"
#endif

namespace validador::load {

bool PostgresAvailable() {
#ifdef VALIDADOR_HAS_POSTGRES
  return true;
#else
  return false;
#endif
}

std::unique_ptr<LoadDatabase> OpenLoadDatabase(const std::string& target) {
  if (!IsPostgresTarget(target)) return OpenSqliteDatabase(target);
#ifdef VALIDADOR_HAS_POSTGRES
  return OpenPostgresDatabase(target);
#else
  // A PostgreSQL URI is never treated as a SQLite path; without the engine, opening it fails.
  throw ELoadError("esta versão do programa não carrega em PostgreSQL; use um arquivo SQLite");
#endif
}

}  // namespace validador::load
