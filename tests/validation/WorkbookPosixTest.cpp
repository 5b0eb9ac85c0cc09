// A workbook whose writing is cut short: by a signal, at any point, or by a file-size limit
// reached in its sheets. The old listing stays, nothing of the work is left in the folder
// (a named work file, where the system has no unnamed ones, is removed by SIGINT, SIGTERM
// and SIGHUP), and the library's own messages never reach the standard error. Each case
// runs in a child process of its own.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <tuple>
#include <vector>

#include "base/Errors.h"
#include "platform/ReplaceFile.h"
#include "support/TempDir.h"
#include "validation/listing/ListingWorkbook.h"

namespace validador {
namespace {

using testsupport::NamesIn;
using testsupport::ReadAll;
using testsupport::TempDir;

// Runs `body` in a child process whose stderr goes to `errFile`; returns its wait status.
template <typename Body>
int InChildProcess(const std::string& errFile, Body body) {
  const pid_t child = ::fork();
  if (child == 0) {
    const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(err, 2);
    ::close(err);
    body();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return status;
}

// Rows enough for the library to have written its sheet's file several times over.
ListingRows ManyRows(int count, const std::function<void(int)>& atRow) {
  return [count, atRow](const ListingRowTaker& take) {
    for (int r = 1; r <= count; ++r) {
      atRow(r);
      ListingRow row;
      row.linha = r;
      row.regra = Regra::Campo;
      row.coluna = 9;
      row.campo = "descricao";
      row.mensagem = "Caracteres inv\xE1lidos";
      GuardaValor(row, std::string(150, 'v'));
      take("E_EXTRATO_BANCARIO.txt", row);
    }
  };
}

void WriteWorkbookAt(const std::string& path, const std::string& folder, const ListingRows& rows) {
  std::vector<FileListing> files(1);
  files[0].arquivo = "E_EXTRATO_BANCARIO.txt";
  const ListingDelivery delivery{folder, "1", "001", "md5", "01/01/2024 00:00:00", "2007.1"};
  platform::ReplaceFileThroughName(path, [&](const std::string& workName) {
    WriteWorkbook(workName, folder, path, rows, files, delivery);
  });
}

enum class When { WhileRowsAreWritten, OnceTheWorkbookIsWritten };

using SignalCase = std::tuple<int, When, bool>;  // signal, when, unnamed files allowed

class WorkbookSignal : public ::testing::TestWithParam<SignalCase> {};

TEST_P(WorkbookSignal, LeavesTheOldListingAndNoWorkFile) {
  if (!WorkbookAvailable()) GTEST_SKIP() << "built without libxlsxwriter";
  // Plain copies: clang 14 lets no lambda capture a structured binding.
  const int signalNumber = std::get<0>(GetParam());
  const When when = std::get<1>(GetParam());
  const bool unnamed = std::get<2>(GetParam());
  TempDir dir;
  TempDir elsewhere;
  const std::string listing = dir.Write("erros.xlsx", "old");
  const int status = InChildProcess(elsewhere.File("stderr"), [&] {
    platform::SetUnnamedTemporaryFilesForTests(unnamed);
    if (when == When::OnceTheWorkbookIsWritten) {
      platform::SetAfterWriteHookForTests([&] { ::raise(signalNumber); });
    }
    WriteWorkbookAt(listing, dir.Path().string(), ManyRows(20000, [&](int row) {
                      if (when == When::WhileRowsAreWritten && row == 15000) ::raise(signalNumber);
                    }));
    ::_exit(6);  // the signal did not end the process
  });
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  EXPECT_EQ(WTERMSIG(status), signalNumber);
  EXPECT_EQ(ReadAll(listing), "old");
  const std::vector<std::string> names = NamesIn(dir.Path());
  if (!unnamed && signalNumber == SIGKILL) {
    // Nothing removes a named file when the process is killed outright.
    ASSERT_EQ(names.size(), 2u);
    EXPECT_TRUE(names[0].starts_with(".validador.")) << names[0];
  } else {
    EXPECT_EQ(names, std::vector<std::string>{"erros.xlsx"});
  }
}

INSTANTIATE_TEST_SUITE_P(
    Signals, WorkbookSignal,
    ::testing::Combine(::testing::Values(SIGKILL, SIGINT, SIGTERM, SIGHUP),
                       ::testing::Values(When::WhileRowsAreWritten, When::OnceTheWorkbookIsWritten),
                       ::testing::Bool()),
    [](const auto& paramInfo) {
      const int signalNumber = std::get<0>(paramInfo.param);
      const std::string name = signalNumber == SIGKILL   ? "Kill"
                               : signalNumber == SIGINT  ? "Int"
                               : signalNumber == SIGTERM ? "Term"
                                                         : "Hup";
      return name + (std::get<1>(paramInfo.param) == When::WhileRowsAreWritten ? "WhileRows" : "Written") +
             (std::get<2>(paramInfo.param) ? "Unnamed" : "Named");
    });

// A file-size limit reached while the rows go to the sheet's own file (as a full disk
// would be): the fault names the listing, with the system's cause, at once; the old
// listing stays, nothing is left, and stderr holds nothing of the library's.
TEST(WorkbookFault, ASheetThatCannotBeWrittenNamesTheListing) {
  if (!WorkbookAvailable()) GTEST_SKIP() << "built without libxlsxwriter";
  TempDir dir;
  TempDir elsewhere;
  const std::string listing = dir.Write("erros.xlsx", "old");
  const std::string errFile = elsewhere.File("stderr");
  int rowsWritten = 0;
  const int status = InChildProcess(errFile, [&] {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1 << 20, 1 << 20};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    try {
      WriteWorkbookAt(listing, dir.Path().string(), ManyRows(100000, [&](int row) { rowsWritten = row; }));
    } catch (const EInOutError& error) {
      const bool named = error.Path() == listing && std::string(error.what()) == "I/O error 27";
      ::_exit(named ? (rowsWritten < 100000 ? 3 : 4) : 5);
    }
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 3) << "4: found only after every row; 5: another error";
  EXPECT_EQ(ReadAll(listing), "old");
  EXPECT_EQ(NamesIn(dir.Path()), std::vector<std::string>{"erros.xlsx"});
  EXPECT_EQ(ReadAll(errFile), "");
}

}  // namespace
}  // namespace validador
