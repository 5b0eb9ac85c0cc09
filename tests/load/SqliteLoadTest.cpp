// A SQLite load that cannot be written: another program writing the same file, a file
// system that is read-only or full. The load ends with an error that says why, naming
// the database, and the database is as it was.

#include <gtest/gtest.h>
#include <sqlite3.h>
#ifdef __linux__
#include <sys/mount.h>
#endif

#include <filesystem>
#include <string>

#include "base/Cp1252.h"
#include "load/Carregamento.h"
#include "load/DatabaseRows.h"
#include "load/LoadDatabase.h"
#include "support/Delivery.h"
#include "validation/check/Carga.h"

namespace validador::load {
namespace {

using testsupport::Delivery;

// Loads the delivery; the error's text, or "" when it was loaded.
std::string LoadError(const Delivery& delivery, const std::string& target) {
  // Sets up the Carga as a validation would, with the delivery's case, bank and folder, and gives
  // it a Carregamento opened on target while AbreArquivos runs. The load is concluded as good only
  // when the log has no error line.
  Carga carga;
  carga.edtNrCaso = delivery.caso;
  carga.edtNrBanco = delivery.bank;
  carga.dlb1 = delivery.dir.Path().string();
  try {
    Carregamento load(OpenLoadDatabase(target), {Cp1252ToUtf8(delivery.caso), delivery.bank, carga.dlb1});
    carga.Alimentacao = &load;
    carga.AbreArquivos();
    // carga outlives load, so the pointer is cleared before load leaves scope.
    carga.Alimentacao = nullptr;
    // A refusal without an exception gets its own text, so it is never mistaken for success ("").
    if (!load.Conclui(!carga.Log.HasErrorLine(), "md5", carga.DigestoDoManifesto())) return "not loaded";
  } catch (const ELoadError& error) {
    return error.what();
  }
  return "";
}

TEST(SqliteLoad, AnotherWriterIsWaitedForThenRefused) {
  Delivery delivery("2024.1", "001", 2);
  const std::string target = delivery.dir.File("carga.sqlite");
  // A first load of another delivery creates the file with one row in cargas, which the count
  // below uses to show the refused load changed nothing.
  ASSERT_EQ(LoadError(Delivery("2024.0", "001", 1), target), "");
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(target.c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once and holds it until the ROLLBACK below.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  const std::string error = LoadError(delivery, target);
  // Released before the checks, so the last load can write.
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(error, "banco de dados " + target +
                       ": database is locked (outro programa está gravando neste banco de dados)");
  EXPECT_EQ(testsupport::QueryValue(target, "SELECT count(*) FROM cargas"), "1");
  EXPECT_EQ(LoadError(delivery, target), "");  // once the other one is done
}

TEST(SqliteLoad, NotADatabaseIsRefused) {
  Delivery delivery("2024.1", "001", 1);
  // 4096 bytes of 'x' carry no SQLite header; the check below shows the file was left byte for
  // byte.
  const std::string target = delivery.dir.Write("planilha.sqlite", std::string(4096, 'x'));
  EXPECT_NE(LoadError(delivery, target).find("(o arquivo não é um banco de dados SQLite)"),
            std::string::npos);
  EXPECT_EQ(testsupport::ReadAll(target), std::string(4096, 'x'));
}

TEST(SqliteLoad, FolderThatIsNotThereIsNamedAsTheCause) {
  Delivery delivery("2024.1", "001", 1);
  // The folder sumiu is never made; the last check shows the load did not create it.
  const std::string target = delivery.dir.File("sumiu") + "/carga.sqlite";
  EXPECT_EQ(LoadError(delivery, target),
            "banco de dados " + target + ": unable to open database file (a pasta do arquivo não existe)");
  EXPECT_FALSE(std::filesystem::exists(delivery.dir.Path() / "sumiu"));
}

// A small file system of its own (tmpfs), where the system lets the tests mount one
// (Linux, as root or in a user namespace).
class SmallFileSystem {
 public:
  // Off Linux nothing is mounted, mounted_ stays false and the tests that need it skip.
  explicit SmallFileSystem([[maybe_unused]] const std::string& size) {
    std::filesystem::create_directory(folder_.Path() / "fs");
#ifdef __linux__
    mounted_ = mount("tmpfs", Point().c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
#endif
  }
  ~SmallFileSystem() {
#ifdef __linux__
    // The destructor body runs before folder_ is destroyed, so the file system is detached before
    // the temporary folder is removed; MNT_DETACH lets that happen even while something still
    // holds it.
    if (mounted_) umount2(Point().c_str(), MNT_DETACH);
#endif
  }
  bool Mounted() const { return mounted_; }
  std::string Point() const { return (folder_.Path() / "fs").string(); }
  bool MakeReadOnly() const {
#ifdef __linux__
    // A remount keeps the tmpfs contents, so the database from the first load is still there, now
    // read-only.
    return mount("tmpfs", Point().c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
#else
    return false;
#endif
  }

 private:
  testsupport::TempDir folder_;
  bool mounted_ = false;
};

TEST(SqliteLoad, FullFileSystemEndsTheLoadAndKeepsTheDatabase) {
  // 2 MB holds the first small load but not the large delivery below, so the second load runs out
  // of room part way.
  const SmallFileSystem fs("2m");
  if (!fs.Mounted()) GTEST_SKIP() << "this system does not let the tests mount a tmpfs";
  const std::string target = fs.Point() + "/carga.sqlite";
  ASSERT_EQ(LoadError(Delivery("2024.0", "001", 1), target), "");
  Delivery large("2024.1", "001", 2000);
  const std::string error = LoadError(large, target);
  EXPECT_NE(error.find("banco de dados " + target), std::string::npos) << error;
  EXPECT_NE(error.find("(disco cheio)"), std::string::npos) << error;
  EXPECT_EQ(testsupport::QueryValue(target, "SELECT count(*) FROM cargas"), "1");
  // integrity_check returning ok shows the cut-short write left no damaged pages.
  EXPECT_EQ(testsupport::QueryValue(target, "PRAGMA integrity_check"), "ok");
}

TEST(SqliteLoad, ReadOnlyFileSystemIsRefused) {
  const SmallFileSystem fs("1m");
  if (!fs.Mounted()) GTEST_SKIP() << "this system does not let the tests mount a tmpfs";
  const std::string target = fs.Point() + "/carga.sqlite";
  ASSERT_EQ(LoadError(Delivery("2024.0", "001", 1), target), "");
  // ASSERT, since without a read-only remount the expectations below would test nothing.
  ASSERT_TRUE(fs.MakeReadOnly());
  const std::string error = LoadError(Delivery("2024.1", "001", 1), target);
  EXPECT_NE(error.find("banco de dados " + target), std::string::npos) << error;
  EXPECT_NE(error.find("somente leitura"), std::string::npos) << error;
  EXPECT_EQ(testsupport::QueryValue(target, "SELECT count(*) FROM cargas"), "1");
}

}  // namespace
}  // namespace validador::load
