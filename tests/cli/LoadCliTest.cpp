// validador-cli load as a user runs it: the log of check on stdout, the load told on
// stderr, the exit statuses, and a load killed midway that leaves the database as it was.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "support/Delivery.h"
#include "support/RunProcess.h"

namespace {

using testsupport::Delivery;
using testsupport::ProcessResult;
using testsupport::RunProcess;

// Every test here goes through this one call, so each command line is written as its argument list
// alone, without the program's path.
ProcessResult Cli(const std::vector<std::string>& args) { return RunProcess(VALIDADOR_CLI_PATH, args); }

// The program's path, found as a shell finds it.
std::string OnPath(const std::string& program) {
  // PATH is read twice; when it is unset the search falls back to /usr/bin alone.
  std::string path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "/usr/bin";
  // Segments are split at ':'. The test start <= size lets an empty last segment (PATH ending in
  // ':') be visited, and an empty segment yields a candidate relative to the working directory.
  // For PATH "/bin:/usr/bin", start goes 0, then 5, then 14, which is past the size of 13 and ends
  // the loop.
  for (std::size_t start = 0; start <= path.size();) {
    const std::size_t end = std::min(path.find(':', start), path.size());
    const std::filesystem::path candidate = std::filesystem::path(path.substr(start, end - start)) / program;
    if (std::filesystem::exists(candidate)) return candidate.string();
    start = end + 1;
  }
  return program;
}

// What the sqlite3 program prints for a query.
std::string Sqlite(const std::string& database, const std::string& sql) {
  // Only stdout is kept, so a failing query shows up as an output mismatch rather than an exit
  // status; a one-row count prints as "3\n".
  return RunProcess(OnPath("sqlite3"), {database, sql}).out;
}

std::string WithoutTimes(const std::string& log) {
  // Every hh:mm:ss-shaped group is masked, not only elapsed times, so "00:00:01" becomes
  // "hh:mm:ss" and two runs of one delivery compare equal.
  return std::regex_replace(log, std::regex("\\d\\d:\\d\\d:\\d\\d"), "hh:mm:ss");
}

// Each test gets a fresh temporary folder and a database path inside it, so no two tests share a
// database.
class LoadCli : public ::testing::Test {
 protected:
  // --db and its value stay last, because the exit-status test drops or rewrites those two entries
  // by position.
  std::vector<std::string> LoadArgs(const Delivery& which) const {
    return {"load", which.dir.Path().string(), "--case", which.caso, "--bank", which.bank, "--db", database};
  }
  // The first test expects 3 rows in e_extrato_bancario from this delivery.
  Delivery delivery{"2024.7", "001", 3};
  testsupport::TempDir folder;
  // Declared after folder, so folder is constructed first and File can be called on it here.
  std::string database = folder.File("casos.sqlite");
};

TEST_F(LoadCli, LoadsWithTheLogOfCheckAndTellsWhereOnStderr) {
  const ProcessResult loaded = Cli(LoadArgs(delivery));
  ASSERT_EQ(loaded.exitCode, 0) << loaded.err;
  const ProcessResult checked =
      Cli({"check", delivery.dir.Path().string(), "--case", delivery.caso, "--bank", delivery.bank});
  EXPECT_EQ(WithoutTimes(loaded.out), WithoutTimes(checked.out));
  // rfind at position 0 tests that stderr starts with the summary line naming load 1 and the
  // database path.
  EXPECT_EQ(loaded.err.rfind("validador-cli: carga 1 gravada em " + database + ":\n", 0), 0u) << loaded.err;
  EXPECT_NE(loaded.err.find("  e_extrato_bancario: 3 linhas\n"), std::string::npos) << loaded.err;
  EXPECT_NE(loaded.err.find("  i_identifica_dados: 1 linha\n"), std::string::npos) << loaded.err;
  EXPECT_EQ(Sqlite(database, "SELECT count(*) FROM e_extrato_bancario"), "3\n");
}

// The steps share one database and depend on their order: load 1, a refused repeat, --replace
// making load 2, a refused faulty delivery, then partial load 3.
TEST_F(LoadCli, ExitStatusesSayWhatHappened) {
  ASSERT_EQ(Cli(LoadArgs(delivery)).exitCode, 0);

  const ProcessResult again = Cli(LoadArgs(delivery));
  EXPECT_EQ(again.exitCode, 2);
  EXPECT_NE(again.err.find("esta entrega já foi carregada (carga 1, em "), std::string::npos) << again.err;

  std::vector<std::string> replace = LoadArgs(delivery);
  replace.push_back("--replace");
  EXPECT_EQ(Cli(replace).exitCode, 0);

  Delivery faulty("2024.8", "001", 2);
  // A data line with too few fields makes this delivery fail the check.
  faulty.WriteLines(validador::rtE, {"E\t001\tfaltam campos"});
  faulty.WriteHeader();
  const ProcessResult refused = Cli(LoadArgs(faulty));
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_NE(refused.err.find("nada foi carregado em " + database), std::string::npos) << refused.err;

  std::vector<std::string> partial = LoadArgs(faulty);
  partial.insert(partial.end(), {"--partial", "--errors", folder.File("erros.csv")});
  const ProcessResult partly = Cli(partial);
  EXPECT_EQ(partly.exitCode, 1);
  // --partial still exits 1 but writes load 3, with its error counted in erros_carga and written
  // to the CSV file.
  EXPECT_NE(partly.err.find("carga parcial 3 gravada em"), std::string::npos) << partly.err;
  EXPECT_NE(partly.err.find("  erros_carga: 1 erro\n"), std::string::npos) << partly.err;
  EXPECT_TRUE(std::filesystem::exists(folder.File("erros.csv")));
  // Rows print as id|parcial: load 2 from --replace, not partial, and load 3, partial; load 1 no
  // longer appears.
  EXPECT_EQ(Sqlite(database, "SELECT id_carga, parcial FROM cargas ORDER BY 1"), "2|0\n3|1\n");

  std::vector<std::string> noDatabase = LoadArgs(delivery);
  // Drops "--db" and its path, leaving the load without a database: a usage error, exit 64.
  noDatabase.resize(noDatabase.size() - 2);
  const ProcessResult usage = Cli(noDatabase);
  EXPECT_EQ(usage.exitCode, 64);
  EXPECT_NE(usage.err.find("--db"), std::string::npos) << usage.err;

  std::vector<std::string> folderAsDatabase = LoadArgs(delivery);
  // Replaces only the database path with the test's folder, which exists but is not a file, giving
  // exit 2.
  folderAsDatabase.back() = folder.Path().string();
  const ProcessResult notAFile = Cli(folderAsDatabase);
  EXPECT_EQ(notAFile.exitCode, 2);
  EXPECT_NE(notAFile.err.find("banco de dados " + folder.Path().string()), std::string::npos) << notAFile.err;
}

// SQLite undoes a transaction that a killed process left, the next time the file is opened.
TEST_F(LoadCli, KilledMidwayLeavesTheDatabaseAsItWas) {
  ASSERT_EQ(Cli(LoadArgs(delivery)).exitCode, 0);
  const std::string before = Sqlite(database, ".dump");

  Delivery large("2024.9", "001", 1);
  std::string lines;
  const std::string line =
      "E\t001\t0001\t00010000\t1\t000001\tDep\xf3sito em esp\xe9"
      "cie\t05062023\t000100\t1500,75\tC\r\n";
  // 400000 copies of one line make the load long enough to kill while it writes; the declared
  // count of E set below matches it.
  for (int n = 0; n < 400000; ++n) lines += line;
  large.WriteFile(validador::rtE, lines);
  large.counts[validador::rtE] = "400000";
  large.WriteHeader();

  const std::vector<std::string> args = LoadArgs(large);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  // The child builds a null-terminated argv with the program path as argv[0]; the const_casts fit
  // execv's char* parameters.
  if (child == 0) {
    std::vector<char*> argv{const_cast<char*>(VALIDADOR_CLI_PATH)};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    // The child's stdout, inherited from the test, goes to /dev/null so the long log does not
    // flood the test output.
    freopen("/dev/null", "w", stdout);
    execv(VALIDADOR_CLI_PATH, argv.data());
    // Reached only if execv fails; _exit leaves without running the exit handlers the child
    // inherited from the test process.
    _exit(127);
  }
  // Killed once the load has written into the file: its journal is there.
  const std::string journal = database + "-journal";
  // Waits up to 2000 × 5 ms = 10 s for the journal to appear.
  for (int i = 0; i < 2000 && !std::filesystem::exists(journal); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Extra time, so the load is well into its writes before it is killed.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  // SIGKILL cannot be caught, so the program gets no chance to finish or roll back on its own.
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  // A normal exit here, including 127 from a failed exec, means the load was not killed midway and
  // the checks below would prove nothing.
  ASSERT_TRUE(WIFSIGNALED(status)) << "the load ended before it was killed";

  // integrity_check prints "ok" for a sound file.
  EXPECT_EQ(Sqlite(database, "PRAGMA integrity_check"), "ok\n");
  EXPECT_EQ(Sqlite(database, ".dump"), before);
}

}  // namespace
