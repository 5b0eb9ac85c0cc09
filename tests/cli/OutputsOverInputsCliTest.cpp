// No output of a check takes the place of a file the check reads: the error listing and
// the manifest are compared with every input (the standard files in any letter case,
// HASHV.txt, the file chosen for check-file) by identity, however they are named (the same
// path, a link, a hard link). A match is a wrong use found before anything is checked or
// written, and so is a listing path where no plain file can go.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/Delivery.h"
#include "support/RunProcess.h"

namespace {

using testsupport::Delivery;
using testsupport::ProcessResult;
using testsupport::ReadAll;
using testsupport::RunProcess;
using testsupport::TempDir;
namespace fs = std::filesystem;

// Every file under the folder with its bytes.
std::vector<std::pair<std::string, std::string>> Contents(const fs::path& folder) {
  std::vector<std::pair<std::string, std::string>> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    std::error_code error;  // a link in a loop is neither
    if (!entry.is_symlink(error) && entry.is_regular_file(error)) {
      files.emplace_back(entry.path().string(), ReadAll(entry.path().string()));
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

struct OverInputCase {
  const char* name;
  // check-file of the statement file, under its standard name (empty) or this one in the
  // delivery's folder; nullptr: check of the delivery.
  const char* chosenFile;
  // Makes the arguments after the command's own: may make links or files in the delivery
  // or in `other`.
  std::function<std::vector<std::string>(const Delivery&, const TempDir& other)> outputs;
  std::string message;  // the start of stderr after the prefix; "{path}" stands for the output
  std::function<std::string(const Delivery&, const TempDir& other)> path;
};

std::ostream& operator<<(std::ostream& out, const OverInputCase& c) { return out << c.name; }

class OverInput : public ::testing::TestWithParam<OverInputCase> {
 protected:
  Delivery delivery;
  TempDir other;
};

TEST_P(OverInput, IsAWrongUseFoundBeforeTheCheck) {
  const OverInputCase& c = GetParam();
  delivery.dir.Write("HASHV.txt", "OLD\r\n");
  std::vector<std::string> args;
  if (c.chosenFile != nullptr) {
    const std::string chosen =
        *c.chosenFile == '\0' ? delivery.PathOf(validador::rtE) : delivery.dir.File(c.chosenFile);
    if (!fs::exists(chosen)) fs::rename(delivery.PathOf(validador::rtE), chosen);
    args = {"check-file", chosen, "--bank", delivery.bank};
  } else {
    args = {"check", delivery.dir.Path().string(), "--case", delivery.caso, "--bank", delivery.bank};
  }
  const std::vector<std::string> outputs = c.outputs(delivery, other);
  args.insert(args.end(), outputs.begin(), outputs.end());
  const auto before = Contents(delivery.dir.Path());
  const auto otherBefore = Contents(other.Path());
  const ProcessResult result = RunProcess(VALIDADOR_CLI_PATH, args);
  EXPECT_EQ(result.exitCode, 64);
  EXPECT_EQ(result.out, "");  // nothing was checked
  std::string message = c.message;
  message.replace(message.find("{path}"), 6, c.path(delivery, other));
  EXPECT_EQ(result.err.substr(0, result.err.find('\n')), "validador-cli: " + message);
  EXPECT_EQ(Contents(delivery.dir.Path()), before);
  EXPECT_EQ(Contents(other.Path()), otherBefore);
}

const std::string kListingOverInput = "a lista de erros não pode substituir um arquivo da entrega: {path}";
const std::string kManifestOverInput = "o HASHV.txt não pode substituir um arquivo da entrega: {path}";

std::string Link(const TempDir& folder, const std::string& name, const std::string& target) {
  fs::create_symlink(target, folder.File(name));
  return folder.File(name);
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, OverInput,
    ::testing::Values(
        // The reproducer: a chosen file whose name ends like a listing, named again.
        OverInputCase{
            "ListingIsTheChosenFile", "E_EXTRATO_BANCARIO.txt.csv",
            [](const Delivery& d, const TempDir&) {
              return std::vector<std::string>{"--errors", d.dir.File("E_EXTRATO_BANCARIO.txt.csv")};
            },
            kListingOverInput,
            [](const Delivery& d, const TempDir&) { return d.dir.File("E_EXTRATO_BANCARIO.txt.csv"); }},
        OverInputCase{
            "ListingIsALinkToAStandardFile", nullptr,
            [](const Delivery& d, const TempDir& o) {
              return std::vector<std::string>{"--errors", Link(o, "erros.csv", d.PathOf(validador::rtB))};
            },
            kListingOverInput, [](const Delivery&, const TempDir& o) { return o.File("erros.csv"); }},
        OverInputCase{"ListingIsAHardLinkToAStandardFile", nullptr,
                      [](const Delivery& d, const TempDir& o) {
                        fs::create_hard_link(d.PathOf(validador::rtT), o.File("erros.jsonl"));
                        return std::vector<std::string>{"--errors", o.File("erros.jsonl")};
                      },
                      kListingOverInput,
                      [](const Delivery&, const TempDir& o) { return o.File("erros.jsonl"); }},
        OverInputCase{
            "ListingIsALinkToTheManifest", nullptr,
            [](const Delivery& d, const TempDir& o) {
              return std::vector<std::string>{"--errors", Link(o, "e.xlsx", d.dir.File("HASHV.txt"))};
            },
            kListingOverInput, [](const Delivery&, const TempDir& o) { return o.File("e.xlsx"); }},
        OverInputCase{"ListingIsALinkToAStandardFileInOtherLetterCase", nullptr,
                      [](const Delivery& d, const TempDir& o) {
                        const std::string renamed = d.dir.File("c_cadastro_contas.TXT");
                        fs::rename(d.PathOf(validador::rtC), renamed);
                        return std::vector<std::string>{"--errors", Link(o, "erros.csv", renamed)};
                      },
                      kListingOverInput,
                      [](const Delivery&, const TempDir& o) { return o.File("erros.csv"); }},
        OverInputCase{"ManifestIsALinkToTheChosenFile", "",
                      [](const Delivery& d, const TempDir& o) {
                        Link(o, "HASHV.txt", d.PathOf(validador::rtE));
                        return std::vector<std::string>{"--folder", o.Path().string(), "--manifest"};
                      },
                      kManifestOverInput,
                      [](const Delivery&, const TempDir& o) { return o.File("HASHV.txt"); }},
        OverInputCase{"ManifestIsAHardLinkToAStandardFile", nullptr,
                      [](const Delivery& d, const TempDir&) {
                        fs::remove(d.dir.File("HASHV.txt"));
                        fs::create_hard_link(d.PathOf(validador::rtA), d.dir.File("HASHV.txt"));
                        return std::vector<std::string>{"--manifest", "--force"};
                      },
                      kManifestOverInput,
                      [](const Delivery& d, const TempDir&) { return d.dir.File("HASHV.txt"); }},
        OverInputCase{"ListingIsAFolder", nullptr,
                      [](const Delivery&, const TempDir& o) {
                        fs::create_directory(o.File("x.csv"));
                        return std::vector<std::string>{"--errors", o.File("x.csv"), "--manifest"};
                      },
                      "--errors não é um arquivo comum: {path}",
                      [](const Delivery&, const TempDir& o) { return o.File("x.csv"); }},
        OverInputCase{"ListingIsADevice", nullptr,
                      [](const Delivery&, const TempDir& o) {
                        return std::vector<std::string>{"--errors", Link(o, "null.jsonl", "/dev/null")};
                      },
                      "--errors não é um arquivo comum: {path}",
                      [](const Delivery&, const TempDir& o) { return o.File("null.jsonl"); }},
        OverInputCase{"ListingUnderAFile", nullptr,
                      [](const Delivery&, const TempDir& o) {
                        return std::vector<std::string>{"--errors", o.Write("arquivo", "x") + "/erros.csv"};
                      },
                      "--errors: não é possível gravar na pasta {path}: File not found (não é uma pasta).",
                      [](const Delivery&, const TempDir& o) { return o.File("arquivo"); }},
        OverInputCase{"ListingInALinkLoop", nullptr,
                      [](const Delivery&, const TempDir& o) {
                        Link(o, "laco", o.File("laco"));
                        return std::vector<std::string>{"--errors", o.File("laco") + "/erros.csv"};
                      },
                      "--errors: não é possível gravar na pasta {path}: I/O error 40 (links em ciclo).",
                      [](const Delivery&, const TempDir& o) { return o.File("laco"); }}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// A workbook's texts that are known before the check and longer than a cell holds (a case
// number of 40 000 characters) are refused before it; the same case number with a CSV
// listing is no fault of the listing.
TEST(OverInputWorkbook, ACaseNumberLongerThanACellIsRefusedBeforeTheCheck) {
  Delivery delivery;
  TempDir other;
  const std::string longCase(40000, '7');
  const std::vector<std::string> args = {
      "check", delivery.dir.Path().string(), "--case", longCase, "--bank", delivery.bank, "--errors"};
  std::vector<std::string> workbook = args;
  workbook.push_back(other.File("e.xlsx"));
  const ProcessResult refused = RunProcess(VALIDADOR_CLI_PATH, workbook);
  if (refused.err.find("compilado sem") != std::string::npos) GTEST_SKIP() << "built without libxlsxwriter";
  EXPECT_EQ(refused.exitCode, 64);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err.substr(0, refused.err.find('\n')),
            "validador-cli: --errors: o n.º do caso tem mais de 32767 caracteres, o máximo de uma célula da "
            "planilha");
  std::vector<std::string> csv = args;
  csv.push_back(other.File("e.csv"));
  const ProcessResult listed = RunProcess(VALIDADOR_CLI_PATH, csv);
  EXPECT_EQ(listed.exitCode, 1) << listed.err;  // the header's case number differs
  EXPECT_TRUE(fs::exists(other.File("e.csv")));
}

}  // namespace
