#pragma once
// A real PostgreSQL server for the tests: made with initdb in a temporary folder, listening
// only on a Unix socket there, started on first use and stopped when the tests end. As
// root, the server runs as the system's `postgres` user (PostgreSQL refuses root).

#include <string>

namespace testsupport {

class PostgresServer {
 public:
  // The one server of this test program, started on first use; fails the test when it cannot.
  static PostgresServer& Instance();

  // A new, empty database; its URI.
  std::string FreshDatabase();
  // The URI of a database with no password, user `postgres`.
  std::string UriOf(const std::string& database) const;
  // Stops the server at once (as a crash would), and starts it again.
  void Stop();
  void Start();

  ~PostgresServer();

 private:
  PostgresServer();
  int Run(const std::string& command) const;

  std::string folder_;
  std::string bin_;
  std::string asUser_;  // the command prefix that runs a program as the server's user
  int databases_ = 0;
  bool running_ = false;
};

}  // namespace testsupport
