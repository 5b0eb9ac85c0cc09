/*
 * Runs a throwaway PostgreSQL cluster for the load tests and hands out databases in it. The
 * constructor, reached only through Instance, finds the server programs, makes a private temporary
 * folder, hands that folder to the postgres user when running as root, runs initdb and starts the
 * server. The destructor stops the server and deletes the folder. Every program goes through Run,
 * which adds the runuser prefix when one is set and appends the program's output to commands.log
 * in that folder. running_ makes repeated Start or Stop calls do nothing, and databases_ gives
 * each new database its own name.
 */
#include "load/PostgresServer.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace testsupport {
namespace {

// The newest PostgreSQL whose server programs Debian installed.
std::string ServerPrograms() {
  std::string best;
  std::error_code error;
  // The error_code overload keeps a missing /usr/lib/postgresql from throwing: the loop then runs
  // zero times and the empty result makes the constructor throw.
  for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", error)) {
    const std::filesystem::path bin = entry.path() / "bin";
    // Only folders holding initdb count; the path that sorts last as text wins, so .../16/bin
    // replaces .../15/bin.
    if (std::filesystem::exists(bin / "initdb") && bin.string() > best) best = bin.string();
  }
  return best;
}

}  // namespace

PostgresServer& PostgresServer::Instance() {
  // Built on the first call only; if the constructor throws, the next call tries again. At program
  // exit its destructor stops the server.
  static PostgresServer server;
  return server;
}

PostgresServer::PostgresServer() {
  bin_ = ServerPrograms();
  if (bin_.empty()) throw std::runtime_error("PostgreSQL server programs not found (package postgresql)");
  // mkdtemp rewrites the six X's in place, so the pattern must be a writable array, not a string
  // literal.
  char pattern[] = "/tmp/validador-pg-XXXXXX";
  if (mkdtemp(pattern) == nullptr) throw std::runtime_error("mkdtemp failed");
  folder_ = pattern;
  if (geteuid() == 0) {
    const passwd* user = getpwnam("postgres");
    if (user == nullptr) throw std::runtime_error("no postgres user to run the server as");
    // The server user must own the folder to create the data directory, socket and logs inside it.
    if (chown(folder_.c_str(), user->pw_uid, user->pw_gid) != 0) throw std::runtime_error("chown failed");
    asUser_ = "runuser -u postgres -- ";
  }
  // trust lets local connections in with no password, which UriOf relies on; --no-sync skips
  // waiting for the files to reach disk.
  if (Run(bin_ + "/initdb -D " + folder_ + "/data -A trust -U postgres -E UTF8 --locale=C.UTF-8 --no-sync") !=
      0) {
    throw std::runtime_error("initdb failed");
  }
  Start();
}

PostgresServer::~PostgresServer() {
  Stop();
  std::error_code error;
  // The error_code overload keeps the destructor from throwing.
  std::filesystem::remove_all(folder_, error);
}

int PostgresServer::Run(const std::string& command) const {
  // Nonzero means failure to every caller; >> appends, so earlier commands' output stays in the
  // log.
  return std::system((asUser_ + command + " >>" + folder_ + "/commands.log 2>&1").c_str());
}

void PostgresServer::Start() {
  if (running_) return;
  // An empty listen_addresses turns off TCP, so the server listens only on the socket that -k puts
  // in folder_; -F turns off fsync.
  const std::string options = "-c listen_addresses='' -k " + folder_ + " -F -c max_connections=20";
  // -w waits until the server accepts connections, so callers can connect as soon as Start
  // returns.
  if (Run(bin_ + "/pg_ctl -D " + folder_ + "/data -l " + folder_ + "/server.log -w -o \"" + options +
          "\" start") != 0) {
    throw std::runtime_error("pg_ctl start failed; see " + folder_ + "/server.log");
  }
  running_ = true;
}

void PostgresServer::Stop() {
  if (!running_) return;
  // -m immediate skips a clean shutdown; the result is ignored and running_ is cleared either way.
  Run(bin_ + "/pg_ctl -D " + folder_ + "/data -m immediate -w stop");
  running_ = false;
}

std::string PostgresServer::UriOf(const std::string& database) const {
  // An empty host with host=<folder> makes libpq use the Unix socket in that folder.
  return "postgresql:///" + database + "?host=" + folder_ + "&user=postgres";
}

std::string PostgresServer::FreshDatabase() {
  // Names run carga1, carga2, …, so no call repeats one within a run.
  const std::string name = "carga" + std::to_string(++databases_);
  // CREATE DATABASE needs a connection to an existing database, here the postgres one.
  PGconn* connection = PQconnectdb(UriOf("postgres").c_str());
  const std::string statement = "CREATE DATABASE " + name;
  PGresult* result = PQexec(connection, statement.c_str());
  const bool made = PQresultStatus(result) == PGRES_COMMAND_OK;
  // Copied before PQfinish frees the connection that owns the message.
  const std::string error = PQerrorMessage(connection);
  PQclear(result);
  PQfinish(connection);
  if (!made) throw std::runtime_error("CREATE DATABASE failed: " + error);
  return UriOf(name);
}

}  // namespace testsupport
