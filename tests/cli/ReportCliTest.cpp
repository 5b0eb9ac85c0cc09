// validador-cli --report: the manifest written and the result report saved as PDF; in a
// build without Qt, a usage error before anything is checked.

#include <gtest/gtest.h>

#include <filesystem>

#include "support/Delivery.h"
#include "support/RunProcess.h"

namespace {

using testsupport::Delivery;
using testsupport::RunProcess;

// True when part occurs anywhere in text, including when part is empty.
bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

#ifdef VALIDADOR_HAS_REPORT

// The PDF's text as pdftotext lays it out.
std::string PdfText(const std::string& pdf) {
  // -layout keeps the page's columns, and "-" sends the text to stdout, which is returned as the
  // PDF's text. This needs /usr/bin/pdftotext; a nonzero exit fails the test but still returns
  // what was printed.
  const auto result = RunProcess("/usr/bin/pdftotext", {"-layout", pdf, "-"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  return result.out;
}

// No --manifest is passed, yet the manifest is expected, so --report alone leads check to write
// it.
TEST(ReportCli, CheckWritesTheManifestAndTheReport) {
  Delivery delivery;
  const std::string pdf = delivery.dir.File("resultado.pdf");
  const auto result =
      RunProcess(VALIDADOR_CLI_PATH, {"check", delivery.dir.Path().string(), "--case", delivery.caso,
                                      "--bank", delivery.bank, "--hash", "sha512", "--report", pdf});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err, "");
  const std::string manifest = delivery.dir.File("HASHV.txt");
  ASSERT_TRUE(std::filesystem::exists(manifest));
  // The CLI's own hash command digests the manifest. Its first 128 characters are the SHA-512 hex
  // digest, 64 bytes at two characters each.
  const auto digest = RunProcess(VALIDADOR_CLI_PATH, {"hash", "--hash", "sha512", manifest});
  const std::string manifestDigest = digest.out.substr(0, 128);

  const std::string text = PdfText(pdf);
  EXPECT_TRUE(Contains(text, "Arquivo gerado automaticamente.")) << text;
  EXPECT_TRUE(Contains(text, "Número de referência:")) << text;
  EXPECT_TRUE(Contains(text, "2024.001")) << text;
  EXPECT_TRUE(Contains(text, "Algorítimo:")) << text;
  EXPECT_TRUE(Contains(text, "sha512")) << text;
  // The digest is searched in two 64-character halves. The test then holds whether or not the
  // layout breaks the digest across lines.
  EXPECT_TRUE(Contains(text, manifestDigest.substr(0, 64))) << text;
  EXPECT_TRUE(Contains(text, manifestDigest.substr(64))) << text;
  EXPECT_TRUE(Contains(text, "Fernanda Araújo")) << text;
  EXPECT_TRUE(Contains(text, "fernanda@exemplo.com.br")) << text;
  EXPECT_TRUE(Contains(text, "Carga efetuada com sucesso: Y_observacoes.")) << text;
  EXPECT_TRUE(Contains(text, "Fim da Verificação")) << text;
}

// A report whose folder cannot take it is refused before anything is checked or written.
TEST(ReportCli, ReportIntoAFolderThatIsNotThereIsRefusedFirst) {
  // The parent folder "nao-existe" is never created, so the report cannot be written there.
  Delivery delivery;
  const auto result = RunProcess(VALIDADOR_CLI_PATH,
                                 {"check", delivery.dir.Path().string(), "--case", delivery.caso, "--bank",
                                  delivery.bank, "--report", delivery.dir.File("nao-existe/r.pdf")});
  // Exit 64 with an empty stdout shows the refusal came before any checking. A missing HASHV.txt
  // shows nothing was written to the delivery.
  EXPECT_EQ(result.exitCode, 64);
  EXPECT_NE(result.err.find("validador-cli: --report: "), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("nao-existe"), std::string::npos) << result.err;
  EXPECT_EQ(result.out, "");
  EXPECT_FALSE(std::filesystem::exists(delivery.dir.File("HASHV.txt")));
}

// The command line paints off screen whatever platform the environment names: here one
// that needs a display, and there is none.
TEST(ReportCli, WritesTheReportWithADisplayPlatformNamedAndNoDisplay) {
  // The example delivery is copied from the source tree into a fresh folder, so the manifest
  // written there leaves the sources untouched. The case and bank passed below are the ones that
  // example holds.
  testsupport::TempDir folder;
  std::filesystem::copy(std::filesystem::path(VALIDADOR_SOURCE_DIR) / "examples/entrega-valida",
                        folder.Path());
  const std::string pdf = folder.File("resultado.pdf");
  // env removes DISPLAY and WAYLAND_DISPLAY and sets QT_QPA_PLATFORM=xcb, so the platform named
  // needs a display and none is reachable.
  const auto result =
      RunProcess("/usr/bin/env", {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM=xcb",
                                  VALIDADOR_CLI_PATH, "check", folder.Path().string(), "--case",
                                  "2024.0042-7", "--bank", "987", "--report", pdf});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_TRUE(std::filesystem::exists(folder.File("HASHV.txt")));
  const std::string text = PdfText(pdf);
  EXPECT_TRUE(Contains(text, "Número de referência:")) << text;
  EXPECT_TRUE(Contains(text, "2024.0042-7")) << text;
  EXPECT_TRUE(Contains(text, "Fernanda Araújo Lins")) << text;
}

#else

// options holds the command's own arguments. The test appends --report after them, so the refusal
// is reached with an otherwise complete command line.
struct NoReportCase {
  const char* name;
  bool singleFile;
  std::vector<std::string> options;  // besides --report
};

class ReportCliWithoutQt : public ::testing::TestWithParam<NoReportCase> {};

TEST_P(ReportCliWithoutQt, ReportIsAUsageErrorBeforeAnyCheck) {
  const NoReportCase& c = GetParam();
  Delivery delivery;
  const std::string pdf = delivery.dir.File("resultado.pdf");
  // check-file is given the delivery's rtI file, and check is given the folder.
  std::vector<std::string> args = {
      c.singleFile ? "check-file" : "check",
      c.singleFile ? delivery.PathOf(validador::rtI) : delivery.dir.Path().string()};
  args.insert(args.end(), c.options.begin(), c.options.end());
  args.insert(args.end(), {"--report", pdf});
  const auto result = RunProcess(VALIDADOR_CLI_PATH, args);
  EXPECT_EQ(result.exitCode, 64);
  EXPECT_EQ(result.out, "");
  EXPECT_TRUE(Contains(result.err,
                       "validador-cli: --report indisponível: o programa foi "
                       "compilado sem o relatório (sem o Qt)\n"))
      << result.err;
  // Neither the manifest nor the PDF may exist afterwards, even in the case that asks for
  // --manifest.
  EXPECT_FALSE(std::filesystem::exists(delivery.dir.File("HASHV.txt")));
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

// The lambda returns the const char* name, which becomes the test name's suffix.
INSTANTIATE_TEST_SUITE_P(
    Commands, ReportCliWithoutQt,
    ::testing::Values(NoReportCase{"Check", false, {"--case", "2024.001", "--bank", "001"}},
                      NoReportCase{
                          "CheckWithManifest", false, {"--case", "2024.001", "--bank", "001", "--manifest"}},
                      NoReportCase{"CheckFile", true, {"--bank", "001"}}),
    [](const ::testing::TestParamInfo<NoReportCase>& paramInfo) { return paramInfo.param.name; });

#endif

}  // namespace
