#pragma once
// The PostgreSQL engine of the load, through libpq.

#include <memory>
#include <string>

#include "load/LoadDatabase.h"

namespace validador::load {

// Connects to the database the `postgresql://` URI names; libpq's own ways to supply a
// password (a password file, PGPASSWORD) work. Throws ELoadError, whose message never
// holds the password.
std::unique_ptr<LoadDatabase> OpenPostgresDatabase(const std::string& uri);

// The URI as messages show it: without its password.
std::string UriWithoutPassword(const std::string& uri);

}  // namespace validador::load
