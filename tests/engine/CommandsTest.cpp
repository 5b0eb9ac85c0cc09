// The commands: "Limpa Tela", "Abre Arquivos", "Abre Arquivo", and the manifest.

#include <filesystem>
#include <functional>
#include <ostream>

#include "engine/EngineFixture.h"
#include "base/Errors.h"
#include "hash/Calchash.h"
#include "support/TempDir.h"
#include "support/TextLines.h"

namespace validador {
namespace {

using testsupport::Join;
using testsupport::ValidRecord;

// Fixture for the command tests, on top of EngineTest, which provides the carga under test, the
// recording hooks and a valid delivery folder.
class CommandsTest : public EngineTest {
 protected:
  // Runs a full folder check first, so the log, Memo2 and counters hold something. It then puts
  // marker strings into the case, bank, file and folder fields. PastaSelecionada is set after the
  // check, so "pasta" can only survive if LimpaTela leaves that field alone.
  void FillEverything() {
    carga.AbreArquivos();
    carga.NumCaso = "caso";
    carga.NumBanco = "banco";
    carga.FEdit = "arquivo";
    carga.PastaSelecionada = "pasta";
  }
};

TEST_F(CommandsTest, LimpaTelaClearsTheRunAndKeepsTheRest) {
  FillEverything();
  // Without something in Memo2 before the clear, an empty Memo2 afterwards would prove nothing.
  ASSERT_FALSE(carga.Memo2.empty());
  carga.LimpaTela();
  EXPECT_TRUE(carga.Log.Lines().empty());
  EXPECT_EQ(carga.Log.ContadorLinhasLog(), 0);
  EXPECT_TRUE(carga.Memo2.empty());
  // Compared against eight empty strings: every per-type count box is emptied, not just the ones
  // the last check filled.
  EXPECT_EQ(carga.Edit, (std::array<std::string, 8>{}));
  EXPECT_EQ(carga.GaugePos, 0);
  EXPECT_EQ(carga.NomeAnalista, "");
  EXPECT_EQ(carga.EmailContato, "");
  EXPECT_EQ(carga.TelContato, "");
  // Nothing of the last file or delivery is left to be shown or printed as this one's:
  EXPECT_EQ(carga.NumCaso, "");
  EXPECT_EQ(carga.NumBanco, "");
  EXPECT_EQ(carga.FEdit, "");
  // The line-total label goes back to "0", not to an empty string, and is hidden.
  EXPECT_EQ(carga.lblTotReg, "0");
  EXPECT_FALSE(carga.lblTotRegVisible);
  // Left alone:
  EXPECT_EQ(carga.PastaSelecionada, "pasta");
  EXPECT_EQ(carga.edtNrCaso, delivery.caso);
  EXPECT_EQ(carga.cbHashText, "md5");
}

// The case and the bank are both empty, yet only the case is reported, with one notice about
// Entrada::Caso, so the case is checked before the bank. The empty log shows the screen was
// cleared before the check, wiping out "antes".
TEST_F(CommandsTest, EmptyCaseIsNoticedFirstAfterTheScreenIsCleared) {
  carga.EscreveLog("antes", false);
  carga.edtNrCaso = "";
  carga.edtNrBanco = "";
  EXPECT_EQ(carga.AbreArquivos(), ComandoResultado::FaltaCaso);
  EXPECT_EQ(hooks.notices, std::vector<std::string>{"Preencha o n.º do caso!"});
  EXPECT_EQ(hooks.noticeAbout, std::vector<Entrada>{Entrada::Caso});
  EXPECT_TRUE(carga.Log.Lines().empty());
}

// Both commands stop at the empty bank, one notice each. No dialog folder was recorded, so
// AbreArquivo stops before it opens its file dialog.
TEST_F(CommandsTest, EmptyBankIsNoticed) {
  carga.edtNrBanco = "";
  EXPECT_EQ(carga.AbreArquivos(), ComandoResultado::FaltaBanco);
  EXPECT_EQ(carga.AbreArquivo(), ComandoResultado::FaltaBanco);
  EXPECT_EQ(hooks.notices,
            (std::vector<std::string>{"Preencha o n.º do banco!", "Preencha o n.º do banco!"}));
  EXPECT_TRUE(hooks.dialogFolders.empty());
}

// A single space is not treated as empty. No notice is raised, the check runs, and the header
// check then reports the case number as wrong. That line sits at index 1, right after the banner.
TEST_F(CommandsTest, BlankInputsCountAsFilled) {
  carga.edtNrCaso = " ";
  EXPECT_EQ(carga.AbreArquivos(), ComandoResultado::Concluido);
  EXPECT_TRUE(hooks.notices.empty());
  EXPECT_EQ(LogOf(carga)[1], "E|O número de referência da tabela I está incorreto");
}

// With no entry selected (index -1) and the placeholder text, md5 is chosen and the index becomes
// 2. An md5 digest is 16 bytes, written as 32 hex characters. Later, index 8 with "sha512" is
// kept, and its 64-byte digest shows as 128 characters.
TEST_F(CommandsTest, DefaultAlgorithmIsMd5OnlyWhenNothingIsSelected) {
  carga.cbHashIndex = -1;
  carga.cbHashText = "Método hash...";
  carga.AbreArquivos();
  EXPECT_EQ(carga.cbHashIndex, 2);  // the third entry of the list
  EXPECT_EQ(carga.cbHashText, "md5");
  EXPECT_EQ(carga.Memo2.front().size(), 32u);

  carga.cbHashIndex = 8;
  carga.cbHashText = "sha512";
  carga.AbreArquivos();
  EXPECT_EQ(carga.cbHashText, "sha512");
  EXPECT_EQ(carga.Memo2.front().size(), 128u);
}

// Index 2 is the md5 entry, but the text "MD5" differs from it in letter case. The index alone
// does not settle the algorithm. Both commands are refused, nothing is logged, and GeraManifesto
// writes no HASHV.txt.
TEST_F(CommandsTest, TypedTextNamingNoAlgorithmIsNoticedAndNothingRuns) {
  carga.cbHashIndex = 2;
  carga.cbHashText = "MD5";
  EXPECT_EQ(carga.AbreArquivos(), ComandoResultado::AlgoritmoInvalido);
  EXPECT_EQ(carga.AbreArquivo(), ComandoResultado::AlgoritmoInvalido);
  EXPECT_FALSE(carga.GeraManifesto().digest.has_value());
  EXPECT_EQ(hooks.notices.size(), 2u);
  EXPECT_EQ(hooks.noticeAbout.front(), Entrada::Algoritmo);
  EXPECT_TRUE(carga.Log.Lines().empty());
  EXPECT_FALSE(std::filesystem::exists(delivery.dir.File("HASHV.txt")));
}

// An empty case does not stop AbreArquivo. The dialog still opens at dlb1, and the hooks return no
// file as if cancelled. The log then holds only the closing line, which the line counter leaves
// out.
TEST_F(CommandsTest, CancelledDialogStillAppendsTheClosingLine) {
  carga.edtNrCaso = "";
  EXPECT_EQ(carga.AbreArquivo(), ComandoResultado::Concluido);
  EXPECT_EQ(hooks.dialogFolders, std::vector<std::string>{carga.dlb1});
  EXPECT_EQ(LogOf(carga), std::vector<std::string>{kClosing});
  EXPECT_EQ(carga.Log.ContadorLinhasLog(), 0);
}

// FEdit still shows the chosen path, even though the name was refused.
TEST_F(CommandsTest, ChosenFileWithoutAStandardName) {
  hooks.chosenFile = delivery.dir.Write("outro.txt", "x");
  carga.AbreArquivo();
  EXPECT_EQ(LogOf(carga),
            (std::vector<std::string>{kBanner, "E|O arquivo selecionado não possui um nome padrão!",
                                      kAsterisks, kClosing}));
  EXPECT_EQ(carga.FEdit, *hooks.chosenFile);
}

// A single data file has no header count to compare against, so an error line says its count was
// not checked. The normal success block with 3 records follows, and its digest is listed.
TEST_F(CommandsTest, SingleDataFileRunsWithItsCountUnverified) {
  hooks.chosenFile = delivery.PathOf(rtA);
  carga.AbreArquivo();
  std::vector<std::string> expected = {
      kBanner, "E|O arquivo: A_cadastro_agencia não teve o nº de linhas verificado", kAsterisks};
  Append(expected, SuccessBlock(rtA, 3));
  expected.push_back(kClosing);
  EXPECT_EQ(LogOf(carga), expected);
  EXPECT_EQ(carga.Memo2, std::vector<std::string>{DigestOf(rtA)});
}

// Choosing the identification file alone runs only the header check. The empty case yields the
// case error. The header's counts are still copied into the boxes, which is why Edit[rtA] is "3".
TEST_F(CommandsTest, SingleIdentificationFileRunsOnlyTheHeaderCheck) {
  carga.edtNrCaso = "";
  hooks.chosenFile = delivery.PathOf(rtI);
  carga.AbreArquivo();
  EXPECT_EQ(LogOf(carga),
            (std::vector<std::string>{kBanner, "E|O número de referência da tabela I está incorreto",
                                      kAsterisks, kClosing}));
  EXPECT_EQ(carga.Memo2, std::vector<std::string>{DigestOf(rtI)});
  EXPECT_EQ(carga.Edit[rtA], "3");
}

// The A contents are written under a lower-case name with extra characters before and after it.
// Index 3 is used because the banner, the unchecked-count line and the asterisks come first.
// rfind(..., 0) == 0 is a starts-with test.
TEST_F(CommandsTest, NameSearchUsesTheWholeUpperCasedPathInOrder) {
  // A lower-case A name with extra characters around it is still the A file.
  const std::string aPath =
      delivery.dir.Write("xa_cadastro_agencias.txt.bak.txt", testsupport::ReadAll(delivery.PathOf(rtA)));
  hooks.chosenFile = aPath;
  carga.AbreArquivo();
  EXPECT_EQ(LogOf(carga)[3].rfind("N|Carga efetuada com sucesso: A_cadastro_agencia.", 0), 0u);
}

// The chosen path lies in a folder that does not exist. EInOutError escapes the command, and
// nothing is logged, not even the closing line.
TEST_F(CommandsTest, ChosenIdentificationFileThatDoesNotExistEndsTheCommand) {
  hooks.chosenFile = delivery.dir.File("sumiu/I_IDENTIFICA_DADOS.txt");
  EXPECT_THROW(carga.AbreArquivo(), EInOutError);
  EXPECT_TRUE(carga.Log.Lines().empty());
}

// Count "x" for C cannot be converted, so EConvertError escapes and the log stays empty. Edit[rtB]
// already holds "3", so the counts before C had been copied into their boxes when the conversion
// failed.
TEST_F(CommandsTest, ConversionErrorEndsTheWholeRunWithoutAClosingLine) {
  delivery.counts[rtC] = "x";
  delivery.WriteHeader();
  EXPECT_THROW(carga.AbreArquivos(), EConvertError);
  EXPECT_TRUE(carga.Log.Lines().empty());
  EXPECT_EQ(carga.Edit[rtB], "3");
}

// The closing line has Plain style and is the only log line left out of ContadorLinhasLog. The
// shell was told to clear its log exactly once.
TEST_F(CommandsTest, ClosingLineIsNotCounted) {
  carga.AbreArquivos();
  const auto& lines = carga.Log.Lines();
  EXPECT_EQ(lines.back().style, LogStyle::Plain);
  EXPECT_EQ(carga.Log.ContadorLinhasLog(), static_cast<int>(lines.size()) - 1);
  EXPECT_EQ(hooks.clears, 1);
}

// The manifest is each Memo2 entry followed by CR LF. The digest returned is the digest of that
// file as written. The check sets PastaSelecionada to dlb1. A second call overwrites the same
// HASHV.txt with the same bytes and returns the same digest.
TEST_F(CommandsTest, ManifestHoldsTheDigestListWithCrLf) {
  carga.AbreArquivos();
  const std::optional<std::string> digest = carga.GeraManifesto().digest;
  ASSERT_TRUE(digest.has_value());
  const std::string manifest = delivery.dir.File("HASHV.txt");
  std::string expected;
  for (const auto& line : carga.Memo2) expected += line + "\r\n";
  EXPECT_EQ(testsupport::ReadAll(manifest), expected);
  EXPECT_EQ(*digest, DigestOf(manifest));
  EXPECT_EQ(carga.PastaSelecionada, carga.dlb1);
  // A second use writes the same manifest again.
  EXPECT_EQ(carga.GeraManifesto().digest, digest);
}

// The manifest and its digest are the check's: its algorithm, its folder and its case
// number stand whatever the boxes say by the time "Resultado" runs.
TEST_F(CommandsTest, TheManifestIsMadeWithTheAlgorithmOfTheCheck) {
  // The check runs with ripemd160. Afterwards the algorithm, case and folder boxes are all
  // changed. GeraManifestoDaVerificacao must still use the values recorded in Verificacao. The
  // sha1 comparison rules out a digest that merely happens to match both.
  carga.cbHashIndex = AlgorithmIndex("ripemd160");
  carga.cbHashText = "ripemd160";
  carga.AbreArquivos();
  const std::string checkedFolder = carga.dlb1;
  carga.cbHashIndex = AlgorithmIndex("sha1");
  carga.cbHashText = "sha1";
  carga.edtNrCaso = "outro caso";
  carga.dlb1 = delivery.dir.File("outra");
  const ManifestoGravado written = carga.GeraManifestoDaVerificacao();
  ASSERT_TRUE(written.digest.has_value());
  const std::string manifest = delivery.dir.File("HASHV.txt");
  EXPECT_EQ(*written.digest, DigestOfFile(manifest, "ripemd160"));
  EXPECT_NE(*written.digest, DigestOfFile(manifest, "sha1"));
  ASSERT_TRUE(carga.Verificacao.has_value());
  EXPECT_EQ(carga.Verificacao->algoritmo, "ripemd160");
  EXPECT_EQ(carga.Verificacao->pasta, checkedFolder);
  EXPECT_EQ(carga.Verificacao->numCaso, delivery.caso);
}

// Nothing is written without a check that ran to its end and judged a file of the
// delivery; the reason is the true one.
struct NoManifestCase {
  // Instance name, used as the test-name suffix.
  const char* name;
  // Puts carga into the state being tested, before either manifest command is called.
  std::function<void(Carga& carga, RecordingHooks& hooks, testsupport::Delivery& delivery)> act;
  // Reason that both manifest commands must report.
  SemVerificacao expected;
};

class NoManifest : public CommandsTest, public ::testing::WithParamInterface<NoManifestCase> {};

// The setup may have left a HASHV.txt behind, so it is removed first. Any file found at the end
// must then come from the two calls below. Both writers must return no digest and the same reason.
// TextoSemVerificacao must have text for that reason.
TEST_P(NoManifest, NothingIsWrittenAndTheReasonIsTold) {
  GetParam().act(carga, hooks, delivery);
  const std::string manifest = delivery.dir.File("HASHV.txt");
  std::filesystem::remove(manifest);
  for (const ManifestoGravado& written : {carga.GeraManifesto(), carga.GeraManifestoDaVerificacao()}) {
    EXPECT_FALSE(written.digest.has_value());
    EXPECT_EQ(written.motivo, GetParam().expected);
  }
  EXPECT_FALSE(std::filesystem::exists(manifest));
  EXPECT_FALSE(TextoSemVerificacao(GetParam().expected).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, NoManifest,
    ::testing::Values(
        NoManifestCase{"BeforeAnyCheck", [](Carga&, RecordingHooks&, testsupport::Delivery&) {},
                       SemVerificacao::NadaVerificado},
        NoManifestCase{"AfterLimpaTela",
                       [](Carga& carga, RecordingHooks&, testsupport::Delivery&) {
                         // A check that ran to its end, then LimpaTela. The cleared state gives
                         // the same reason as never having checked.
                         carga.AbreArquivos();
                         carga.LimpaTela();
                       },
                       SemVerificacao::NadaVerificado},
        NoManifestCase{"DialogCancelled",
                       [](Carga& carga, RecordingHooks&, testsupport::Delivery&) { carga.AbreArquivo(); },
                       SemVerificacao::NenhumArquivoEscolhido},
        NoManifestCase{"NoStandardName",
                       [](Carga& carga, RecordingHooks& hooks, testsupport::Delivery& delivery) {
                         // "extrato.txt" contains no standard name, so AbreArquivo refuses it.
                         hooks.chosenFile = delivery.dir.Write("extrato.txt", "x");
                         carga.AbreArquivo();
                       },
                       SemVerificacao::SemNomePadrao},
        NoManifestCase{"EndedByAnError",
                       [](Carga& carga, RecordingHooks&, testsupport::Delivery& delivery) {
                         // A header count that cannot be converted throws in the middle of the
                         // check. The run counts as ended by an error.
                         delivery.counts[rtC] = "x";
                         delivery.WriteHeader();
                         EXPECT_THROW(carga.AbreArquivos(), EConvertError);
                       },
                       SemVerificacao::EncerradaPorErro},
        NoManifestCase{"FolderWithNoStandardFile",
                       [](Carga& carga, RecordingHooks&, testsupport::Delivery& delivery) {
                         // An empty folder is not a refused command: AbreArquivos returns
                         // Concluido. It found no standard file, so there is nothing to vouch for.
                         carga.dlb1 = delivery.dir.File("vazia");
                         std::filesystem::create_directory(carga.dlb1);
                         EXPECT_EQ(carga.AbreArquivos(), ComandoResultado::Concluido);
                       },
                       SemVerificacao::NenhumArquivoPadrao}),
    [](const ::testing::TestParamInfo<NoManifestCase>& paramInfo) {
      return std::string(paramInfo.param.name);
    });

// The gauge ends full after a check that ran to its end, whatever its last file's count,
// and empty when the check had nothing to read.
TEST_F(CommandsTest, TheGaugeTellsHowTheCheckEnded) {
  // After a full check the gauge reads 100 of 100. A cancelled AbreArquivo then sets it back to 0.
  carga.AbreArquivos();
  EXPECT_EQ(carga.GaugePos, 100);
  EXPECT_EQ(carga.GaugeMax, 100);
  carga.AbreArquivo();  // cancelled
  EXPECT_EQ(carga.GaugePos, 0);
}

// A manifest of nothing would vouch for nothing: a check that found no standard file
// writes none, whatever stands in the folder; one that found a single file writes its line.
struct ManifestAfterCase {
  // Instance name, used by the printer below and as the test-name suffix.
  const char* name;
  // The check to run before GeraManifesto is called.
  std::function<void(Carga&, RecordingHooks&, testsupport::Delivery&)> check;
  // Expected number of lines in the rewritten HASHV.txt.
  std::size_t manifestLines;  // 0: no manifest is written
};

// Lets gtest print a case by its name in failure messages; its other members have no printer of
// their own.
std::ostream& operator<<(std::ostream& out, const ManifestAfterCase& c) { return out << c.name; }

class ManifestAfter : public CommandsTest, public ::testing::WithParamInterface<ManifestAfterCase> {};

// A stale HASHV.txt is written first. When no manifest is due, it must remain byte for byte as it
// was, and both writers must return no digest. Otherwise it is overwritten with one line per
// digest. Verificacao is present exactly when a manifest is due.
TEST_P(ManifestAfter, IsWrittenOnlyForAStandardFileFound) {
  const std::string old = delivery.dir.Write("HASHV.txt", std::string(32, 'A') + "\r\n");
  GetParam().check(carga, hooks, delivery);
  const std::optional<std::string> digest = carga.GeraManifesto().digest;
  EXPECT_EQ(carga.Verificacao.has_value(), GetParam().manifestLines > 0);
  if (GetParam().manifestLines == 0) {
    EXPECT_EQ(digest, std::nullopt);
    EXPECT_EQ(testsupport::ReadAll(old), std::string(32, 'A') + "\r\n");
    EXPECT_EQ(carga.GeraManifestoDaVerificacao().digest, std::nullopt);
    return;
  }
  ASSERT_TRUE(digest.has_value());
  EXPECT_EQ(testsupport::LinesOf(testsupport::ReadAll(old)).size(), GetParam().manifestLines);
}

INSTANTIATE_TEST_SUITE_P(
    Checks, ManifestAfter,
    ::testing::Values(ManifestAfterCase{"NoCheckYet", [](Carga&, RecordingHooks&, testsupport::Delivery&) {},
                                        0},
                      ManifestAfterCase{"ChosenFileWithoutAStandardName",
                                        [](Carga& carga, RecordingHooks& hooks, testsupport::Delivery& d) {
                                          // The contents look like a record, but the file's name
                                          // decides, and it has no standard name.
                                          hooks.chosenFile = d.dir.Write("extrato.txt", "E\t001\r\n");
                                          carga.AbreArquivo();
                                        },
                                        0},
                      ManifestAfterCase{"FolderWithoutStandardFiles",
                                        [](Carga& carga, RecordingHooks&, testsupport::Delivery& d) {
                                          // Every standard file is removed, so the folder check
                                          // finds none of them.
                                          for (const RecordTypeIndex type : kProcessingOrder) d.Remove(type);
                                          carga.AbreArquivos();
                                        },
                                        0},
                      ManifestAfterCase{"AfterLimpaTela",
                                        [](Carga& carga, RecordingHooks&, testsupport::Delivery&) {
                                          carga.AbreArquivos();
                                          carga.LimpaTela();
                                        },
                                        0},
                      ManifestAfterCase{"FolderWithTheIdentificationFileAlone",
                                        [](Carga& carga, RecordingHooks&, testsupport::Delivery& d) {
                                          // Only the identification file stays, so the manifest
                                          // holds just its digest line.
                                          for (const RecordTypeIndex type : kProcessingOrder) {
                                            if (type != rtI) d.Remove(type);
                                          }
                                          carga.AbreArquivos();
                                        },
                                        1},
                      ManifestAfterCase{"ChosenStandardFile",
                                        [](Carga& carga, RecordingHooks& hooks, testsupport::Delivery& d) {
                                          // A chosen standard file yields a one-line manifest with
                                          // its digest.
                                          hooks.chosenFile = d.PathOf(rtE);
                                          carga.AbreArquivo();
                                        },
                                        1}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// GravaManifesto is called directly, without a check. An empty entry becomes a bare CR LF, so
// {"A", ""} is written as "A\r\n\r\n".
TEST_F(CommandsTest, EmptyDigestsBecomeEmptyLines) {
  carga.Memo2 = {"A", ""};
  const std::string manifest = delivery.dir.File("HASHV.txt");
  const std::string digest = carga.GravaManifesto(manifest);
  EXPECT_EQ(testsupport::ReadAll(manifest), "A\r\n\r\n");
  EXPECT_EQ(digest, DigestOf(manifest));
}

// After the check, dlb1 points at a folder that does not exist. GeraManifesto writes under it, so
// the write fails as EInOutError with the message "File not found".
TEST_F(CommandsTest, ManifestThatCannotBeWrittenIsAnInputOutputError) {
  carga.AbreArquivos();
  carga.dlb1 = delivery.dir.File("nao-existe");
  try {
    carga.GeraManifesto();
    FAIL() << "expected an input/output error";
  } catch (const EInOutError& error) {
    EXPECT_STREQ(error.what(), "File not found");
  }
}

}  // namespace
}  // namespace validador
