#pragma once
// Rows read back from a load's database, SQLite file or PostgreSQL URI, for the tests:
// every value as text, NULL as nullopt.

#include <optional>
#include <string>
#include <vector>

namespace testsupport {

using Row = std::vector<std::optional<std::string>>;

// The rows of `sql` in the database `target` names. Throws std::runtime_error on an error.
std::vector<Row> QueryRows(const std::string& target, const std::string& sql);

// The one value of a query of one row and one column ("" for NULL).
std::string QueryValue(const std::string& target, const std::string& sql);

// Whether the database has the table.
bool HasTable(const std::string& target, const std::string& table);

}  // namespace testsupport
