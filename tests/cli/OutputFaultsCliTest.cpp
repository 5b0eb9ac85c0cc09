// validador-cli when what it writes cannot be written: the manifest and the report
// replace the old files whole or not at all, and output the system refuses is an error.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>
#include <string>
#include <thread>
#include <vector>

#include "support/Delivery.h"
#include "support/RunProcess.h"
#include "support/TempDir.h"
#include "validation/listing/ListingWorkbook.h"

namespace {

using testsupport::Delivery;
using testsupport::NamesIn;
using testsupport::ProcessResult;
using testsupport::ReadAll;
using testsupport::RunOptions;
using testsupport::RunProcessWith;
using testsupport::StdoutTo;

const std::string kClosing = "****              Fim da Verificação              ****\n";

ProcessResult Cli(const std::vector<std::string>& args, const RunOptions& options = {}) {
  return RunProcessWith(VALIDADOR_CLI_PATH, args, options);
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

class OutputFaults : public ::testing::Test {
 protected:
  std::vector<std::string> CheckArgs() const {
    return {"check", delivery.dir.Path().string(), "--case", delivery.caso, "--bank", delivery.bank};
  }
  std::string Manifest() const { return delivery.dir.File("HASHV.txt"); }

  Delivery delivery;
};

// ---- the manifest and the report under a file-size limit ----

#ifdef VALIDADOR_HAS_REPORT

// A limit that the written file passes: the write fails part of the way (the process
// must not be killed for it), and the file that was there stays as it was.
struct SizeLimitCase {
  const char* name;
  std::uint64_t limit;      // bytes: the eight-line md5 manifest takes 272, the report far more
  const char* failingFile;  // "manifest" or "report"
};

std::ostream& operator<<(std::ostream& out, const SizeLimitCase& c) { return out << c.name; }

class FileSizeLimit : public OutputFaults, public ::testing::WithParamInterface<SizeLimitCase> {};

TEST_P(FileSizeLimit, OldFileStaysWholeAndNoTemporaryFileRemains) {
  const SizeLimitCase& c = GetParam();
  const std::string oldManifest = "OLD MANIFEST\r\n";
  const std::string oldReport = "%PDF-1.4 old report\n";
  delivery.dir.Write("HASHV.txt", oldManifest);
  const std::string report = delivery.dir.Write("resultado.pdf", oldReport);
  const std::vector<std::string> namesBefore = NamesIn(delivery.dir.Path());
  auto args = CheckArgs();
  args.insert(args.end(), {"--report", report});

  const ProcessResult result =
      Cli(args, {.stdinText = {}, .fileSizeLimit = c.limit, .stdoutTo = StdoutTo::Captured});

  const bool manifestFails = std::string(c.failingFile) == "manifest";
  EXPECT_EQ(result.exitCode, 2) << result.err;
  EXPECT_TRUE(EndsWith(result.out, kClosing)) << result.out;
  EXPECT_EQ(result.err, "validador-cli: " + (manifestFails ? Manifest() : report) +
                            ": I/O error 27.\n");  // EFBIG: past the size limit
  EXPECT_EQ(ReadAll(report), oldReport);
  if (manifestFails) {
    EXPECT_EQ(ReadAll(Manifest()), oldManifest);
  } else {
    EXPECT_EQ(ReadAll(Manifest()).size(), 8u * 34u);  // the new one, whole
  }
  EXPECT_EQ(NamesIn(delivery.dir.Path()), namesBefore);
}

INSTANTIATE_TEST_SUITE_P(Files, FileSizeLimit,
                         ::testing::Values(SizeLimitCase{"Manifest", 100, "manifest"},
                                           SizeLimitCase{"Report", 4096, "report"}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

#endif

TEST_F(OutputFaults, ManifestPastTheSizeLimitEndsWithTwoAndKeepsTheOldOne) {
  const std::string oldManifest = "OLD MANIFEST\r\n";
  delivery.dir.Write("HASHV.txt", oldManifest);
  const std::vector<std::string> namesBefore = NamesIn(delivery.dir.Path());
  auto args = CheckArgs();
  args.push_back("--manifest");
  const ProcessResult result =
      Cli(args, {.stdinText = {}, .fileSizeLimit = 100, .stdoutTo = StdoutTo::Captured});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_TRUE(EndsWith(result.out, kClosing)) << result.out;
  EXPECT_EQ(result.err, "validador-cli: " + Manifest() + ": I/O error 27.\n");
  EXPECT_EQ(ReadAll(Manifest()), oldManifest);
  EXPECT_EQ(NamesIn(delivery.dir.Path()), namesBefore);
}

// Two checks of one folder at the same moment, with different algorithms: the manifest
// is always the whole one of either, never a mix, and nothing else is left in the folder.
TEST_F(OutputFaults, TwoChecksAtOnceLeaveOneWholeManifest) {
  const std::vector<std::string> algorithms = {"md5", "sha512"};
  std::vector<std::string> wholeManifests;
  for (const std::string& algorithm : algorithms) {
    auto args = CheckArgs();
    args.insert(args.end(), {"--manifest", "--hash", algorithm});
    ASSERT_EQ(Cli(args).exitCode, 0);
    wholeManifests.push_back(ReadAll(Manifest()));
  }
  const std::vector<std::string> namesAfterOne = NamesIn(delivery.dir.Path());
  for (int round = 0; round < 8; ++round) {
    std::vector<ProcessResult> results(algorithms.size());
    std::vector<std::thread> runs;
    for (std::size_t i = 0; i < algorithms.size(); ++i) {
      runs.emplace_back([&, i] {
        auto args = CheckArgs();
        args.insert(args.end(), {"--manifest", "--hash", algorithms[i]});
        results[i] = Cli(args);
      });
    }
    for (std::thread& run : runs) run.join();
    for (const ProcessResult& result : results) EXPECT_EQ(result.exitCode, 0) << result.err;
    const std::string manifest = ReadAll(Manifest());
    EXPECT_TRUE(manifest == wholeManifests[0] || manifest == wholeManifests[1]) << manifest;
    EXPECT_EQ(NamesIn(delivery.dir.Path()), namesAfterOne);
  }
}

// ---- the error listing that cannot be written ----

// A file-size limit stands for a disk that fills: reached by the listing's work files while
// the check runs, by the workbook's sheet once the rows are written, or by the probe of the
// listing's folder before anything is read. The fault names the listing (not its folder)
// with the system's cause, in the program's words only; the old listing stays, no manifest
// is written and nothing is left beside the listing.
struct ListingFaultCase {
  const char* name;
  const char* listing;
  std::uint64_t limit;
  int exitCode;
  const char* message;  // after "validador-cli: "; "{listing}" and "{folder}" stand for the paths
};

std::ostream& operator<<(std::ostream& out, const ListingFaultCase& c) { return out << c.name; }

class ListingFault : public OutputFaults, public ::testing::WithParamInterface<ListingFaultCase> {
 protected:
  void SetUp() override {
    // 20 000 statement lines with a wrong date: one row each, some MiB of listing.
    auto bad = testsupport::ValidRecord(validador::rtE, "001", 1);
    bad[7] = "31042024";
    delivery.WriteLines(validador::rtE, std::vector<std::string>(20000, testsupport::Join(bad)));
    delivery.WriteHeader();
  }
  testsupport::TempDir out;
};

TEST_P(ListingFault, NamesTheListingAndLeavesNothing) {
  const ListingFaultCase& c = GetParam();
  if (std::string(c.listing).ends_with(".xlsx") && !validador::WorkbookAvailable()) {
    GTEST_SKIP() << "built without libxlsxwriter";
  }
  const std::string listing = out.Write(c.listing, "old");
  auto args = CheckArgs();
  args.insert(args.end(), {"--errors", listing, "--max-errors", "0", "--manifest"});
  const ProcessResult result =
      Cli(args, {.stdinText = {}, .fileSizeLimit = c.limit, .stdoutTo = StdoutTo::Captured});
  std::string message = std::string("validador-cli: ") + c.message + "\n";
  for (const auto& [mark, value] :
       {std::pair<std::string, std::string>{"{listing}", listing}, {"{folder}", out.Path().string()}}) {
    if (const auto at = message.find(mark); at != std::string::npos) message.replace(at, mark.size(), value);
  }
  EXPECT_EQ(result.exitCode, c.exitCode);
  EXPECT_EQ(result.err.substr(0, message.size()), message);
  EXPECT_EQ(result.err.find("ERROR"), std::string::npos) << result.err;
  EXPECT_EQ(ReadAll(listing), "old");
  EXPECT_EQ(NamesIn(out.Path()), std::vector<std::string>{c.listing});
  EXPECT_FALSE(std::filesystem::exists(Manifest()));
}

INSTANTIATE_TEST_SUITE_P(
    Listings, ListingFault,
    ::testing::Values(
        ListingFaultCase{"CsvWorkFilesFillTheDisk", "erros.csv", 1 << 20, 2, "{listing}: I/O error 27."},
        ListingFaultCase{"JsonLinesWorkFilesFillTheDisk", "erros.jsonl", 1 << 20, 2,
                         "{listing}: I/O error 27."},
        ListingFaultCase{"WorkbookWorkFilesFillTheDisk", "erros.xlsx", 1 << 20, 2,
                         "{listing}: I/O error 27."},
        ListingFaultCase{"WorkbookSheetFillsTheDisk", "erros.xlsx", 5 << 20, 2, "{listing}: I/O error 27."},
        ListingFaultCase{"FolderWithoutRoomBeforeTheCheck", "erros.xlsx", 64 << 10, 64,
                         "--errors: não é possível gravar na pasta {folder}: I/O error 27."}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// The workbook's work files go beside the listing, whatever TMPDIR says: with an unusable
// one and the delivery as the current folder, nothing is left in the delivery and nothing
// in the temporary folder either.
TEST_F(OutputFaults, TheWorkbooksWorkFilesAreBesideTheListingWhateverTmpdirSays) {
  if (!validador::WorkbookAvailable()) GTEST_SKIP() << "built without libxlsxwriter";
  testsupport::TempDir out;
  const std::vector<std::string> before = NamesIn(delivery.dir.Path());
  // The command runs in the delivery's folder with TMPDIR naming no folder.
  std::vector<std::string> args = {"-c", "cd \"$1\" && shift && exec env TMPDIR=/nao/existe \"$@\"", "sh",
                                   delivery.dir.Path().string(), VALIDADOR_CLI_PATH};
  const std::vector<std::string> check = CheckArgs();
  args.insert(args.end(), check.begin(), check.end());
  args.insert(args.end(), {"--errors", out.File("erros.xlsx")});
  const ProcessResult result = testsupport::RunProcess("/bin/sh", args);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(NamesIn(delivery.dir.Path()), before);
  EXPECT_EQ(NamesIn(out.Path()), std::vector<std::string>{"erros.xlsx"});
}

// ---- standard output that cannot be written ----

struct StdoutCase {
  const char* name;
  std::vector<std::string> args;  // "{folder}" and "{file}" stand for the delivery's
  StdoutTo stdoutTo;
  const char* reason;
  bool withManifest = false;  // the folder has its HASHV.txt (for verify)
};

std::ostream& operator<<(std::ostream& out, const StdoutCase& c) { return out << c.name; }

class StdoutFault : public OutputFaults, public ::testing::WithParamInterface<StdoutCase> {};

TEST_P(StdoutFault, IsAnErrorEndingTheCommand) {
  const StdoutCase& c = GetParam();
  if (c.withManifest) {
    ASSERT_EQ(Cli({"check", delivery.dir.Path().string(), "--case", delivery.caso, "--bank", delivery.bank,
                   "--manifest"})
                  .exitCode,
              0);
  }
  const std::string manifestBefore = c.withManifest ? ReadAll(Manifest()) : std::string();
  std::vector<std::string> args;
  for (const std::string& arg : c.args) {
    args.push_back(arg == "{folder}" ? delivery.dir.Path().string()
                   : arg == "{file}" ? delivery.PathOf(validador::rtA)
                                     : arg);
  }
  const ProcessResult result = Cli(args, {.stdinText = {}, .fileSizeLimit = {}, .stdoutTo = c.stdoutTo});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.err, std::string("validador-cli: saída padrão: ") + c.reason + ".\n");
  if (c.withManifest) {
    EXPECT_EQ(ReadAll(Manifest()), manifestBefore);
  } else {
    EXPECT_FALSE(std::filesystem::exists(Manifest()));
  }
}

constexpr const char* kDiskFull = "Disk full";
constexpr const char* kBrokenPipe = "I/O error 32";  // EPIPE
constexpr const char* kNoOutput = "I/O error 9";     // EBADF: descriptor 1 closed

INSTANTIATE_TEST_SUITE_P(
    Commands, StdoutFault,
    ::testing::Values(
        StdoutCase{"CheckToFullDisk",
                   {"check", "{folder}", "--case", "2024.001", "--bank", "001", "--manifest"},
                   StdoutTo::DevFull,
                   kDiskFull},
        StdoutCase{"CheckToClosedPipe",
                   {"check", "{folder}", "--case", "2024.001", "--bank", "001", "--manifest"},
                   StdoutTo::ClosedPipe,
                   kBrokenPipe},
        StdoutCase{
            "CheckFileToFullDisk", {"check-file", "{file}", "--bank", "001"}, StdoutTo::DevFull, kDiskFull},
        StdoutCase{"HashToFullDisk", {"hash", "{file}"}, StdoutTo::DevFull, kDiskFull},
        StdoutCase{"HashToClosedPipe", {"hash", "{file}"}, StdoutTo::ClosedPipe, kBrokenPipe},
        StdoutCase{"VersionToFullDisk", {"version"}, StdoutTo::DevFull, kDiskFull},
        StdoutCase{"HelpToClosedPipe", {"--help"}, StdoutTo::ClosedPipe, kBrokenPipe},
        StdoutCase{"SelftestToFullDisk", {"selftest"}, StdoutTo::DevFull, kDiskFull},
        StdoutCase{"VerifyToFullDisk", {"verify", "{folder}"}, StdoutTo::DevFull, kDiskFull, true},
        StdoutCase{"VerifyToClosedPipe", {"verify", "{folder}"}, StdoutTo::ClosedPipe, kBrokenPipe, true},
        StdoutCase{"VerifyWithStdoutClosed", {"verify", "{folder}"}, StdoutTo::Closed, kNoOutput, true},
        StdoutCase{"CheckWithStdoutClosed",
                   {"check", "{folder}", "--case", "2024.001", "--bank", "001"},
                   StdoutTo::Closed,
                   kNoOutput}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
