// The commands on a file system where names differ by letter case alone, as POSIX
// systems have them (Windows keeps one of "x.txt" and "X.TXT"), and with links.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "base/Errors.h"
#include "support/TempDir.h"

namespace validador {
namespace {

// "Abre Arquivo" takes the layout from the chosen file's own name: the first standard name
// in the order of the check found anywhere in it, in any letter case. Folder names, even
// ones made of a standard name, are not looked at.
struct ChosenNameCase {
  const char* name;
  const char* folder;  // under the delivery folder, "" for none
  const char* fileName;
  RecordTypeIndex contents;                 // the standard file whose bytes it holds
  std::optional<RecordTypeIndex> judgedAs;  // none: "no standard name"
};

class ChosenFileName : public EngineTest, public ::testing::WithParamInterface<ChosenNameCase> {};

TEST_P(ChosenFileName, GivesTheLayout) {
  const ChosenNameCase& c = GetParam();
  if (*c.folder != '\0') std::filesystem::create_directory(delivery.dir.Path() / c.folder);
  const std::string relative = *c.folder != '\0' ? std::string(c.folder) + "/" + c.fileName : c.fileName;
  hooks.chosenFile = delivery.dir.Write(relative, testsupport::ReadAll(delivery.PathOf(c.contents)));
  carga.AbreArquivo();
  const std::vector<std::string> log = LogOf(carga);
  if (!c.judgedAs) {
    EXPECT_EQ(log.at(1), "E|O arquivo selecionado não possui um nome padrão!");
    return;
  }
  const std::string success =
      "N|Carga efetuada com sucesso: " + std::string(LayoutCatalogue::Instance().NomeTabela(*c.judgedAs)) +
      ".";
  bool found = false;
  for (const std::string& line : log) found = found || line.starts_with(success);
  EXPECT_TRUE(found) << testing::PrintToString(log);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ChosenFileName,
    ::testing::Values(ChosenNameCase{"StatementInsideAnIdentificationFolder", "I_IDENTIFICA_DADOS.txt.old",
                                     "E_EXTRATO_BANCARIO.txt", rtE, rtE},
                      ChosenNameCase{"LowerCaseNameInsideAnUpperCaseFolder", "I_IDENTIFICA_DADOS.TXT",
                                     "y_observacoes.txt", rtY, rtY},
                      ChosenNameCase{"AFolderNameAloneIsNoStandardName", "E_EXTRATO_BANCARIO.txt.old",
                                     "outro.txt", rtE, std::nullopt},
                      // Two standard names in one file name: the one the check reaches first wins,
                      // wherever it stands in the name.
                      ChosenNameCase{"OrderOfTheCheckWithinTheName", "",
                                     "B_CADASTRO_DEPOSITANTES_FAVORECIDOS.txt.A_CADASTRO_AGENCIAS.txt", rtA,
                                     rtA},
                      ChosenNameCase{"NameWithAPrefix", "", "copia-T_CADASTRO_TITULARES.TXT", rtT, rtT}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// "Resultado" never writes the manifest over a file the check read: a HASHV.txt that is
// one of the delivery's files (a link, a hard link) ends it naming that file, which stays.
class ManifestOverInput : public EngineTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ManifestOverInput, IsRefusedNamingTheFile) {
  const std::string input = delivery.PathOf(rtO);
  const std::string before = testsupport::ReadAll(input);
  const std::filesystem::path manifest = delivery.dir.Path() / "HASHV.txt";
  if (GetParam()) {
    std::filesystem::create_hard_link(input, manifest);
  } else {
    std::filesystem::create_symlink(input, manifest);
  }
  carga.AbreArquivos();
  for (const auto& write : {+[](Carga& c) { return c.GeraManifesto(); },
                            +[](Carga& c) { return c.GeraManifestoDaVerificacao(); }}) {
    try {
      write(carga);
      ADD_FAILURE() << "the manifest was written";
    } catch (const EInOutError& error) {
      EXPECT_EQ(error.Path(), input);
      EXPECT_STREQ(error.what(), "O HASHV.txt n\xE3o pode substituir um arquivo da entrega");
    }
  }
  EXPECT_EQ(testsupport::ReadAll(input), before);
  EXPECT_TRUE(GetParam() ? std::filesystem::is_regular_file(manifest)
                         : std::filesystem::is_symlink(manifest));
}

INSTANTIATE_TEST_SUITE_P(Links, ManifestOverInput, ::testing::Values(true, false), [](const auto& paramInfo) {
  return std::string(paramInfo.param ? "HardLink" : "Link");
});

}  // namespace
}  // namespace validador
