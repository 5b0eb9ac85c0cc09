#pragma once
// The SQLite engine of the load.

#include <memory>
#include <string>

#include "load/LoadDatabase.h"

namespace validador::load {

// Opens (or makes) the SQLite file at `path`. Throws ELoadError.
std::unique_ptr<LoadDatabase> OpenSqliteDatabase(const std::string& path);

}  // namespace validador::load
