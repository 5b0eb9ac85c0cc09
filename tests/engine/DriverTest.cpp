// The file driver over whole folders: each outcome block with its lines, styles
// and digests, and what stops what.

#include <algorithm>
#include <filesystem>

#include "engine/EngineFixture.h"

namespace validador {
namespace {

using testsupport::Join;
using testsupport::ValidRecord;

// Order in which a folder check takes up the standard files. The log blocks and Memo2 follow it,
// so index 4 is E and index 5 is O.
constexpr std::array<RecordTypeIndex, 8> kOrder = {rtI, rtA, rtB, rtC, rtE, rtO, rtT, rtY};

class DriverTest : public EngineTest {};

// The identification file holds one record and each data file three. Eight blocks of three counted
// lines give the 24 counted lines. FEdit and lblTotReg are left with Y, the last file taken up,
// and its count of 3.
TEST_F(DriverTest, AllEightFilesValid) {
  ASSERT_EQ(carga.AbreArquivos(), ComandoResultado::Concluido);

  std::vector<std::string> expected;
  std::vector<std::string> digests;
  for (const RecordTypeIndex type : kOrder) {
    Append(expected, SuccessBlock(type, type == rtI ? 1 : 3));
    digests.push_back(DigestOf(type));
  }
  expected.push_back(kClosing);
  EXPECT_EQ(LogOf(carga), expected);
  EXPECT_EQ(carga.Memo2, digests);
  EXPECT_EQ(carga.Log.ContadorLinhasLog(), 24);
  EXPECT_FALSE(carga.Log.HasErrorLine());
  EXPECT_EQ(carga.PastaSelecionada, carga.dlb1);
  EXPECT_EQ(carga.FEdit, delivery.PathOf(rtY));
  EXPECT_TRUE(carga.lblTotRegVisible);
  EXPECT_EQ(carga.lblTotReg, "3");
  // The check ran to its end: the gauge is full.
  EXPECT_EQ(carga.GaugePos, carga.GaugeMax);
  // Every log line reached the shell, in order.
  ASSERT_EQ(hooks.added.size(), carga.Log.Lines().size());
  EXPECT_EQ(hooks.added.back().text, carga.Log.Lines().back().text);
}

// Without the identification file nothing else is checked. Only its error line, an empty normal
// line and the closing line appear, and no digest is listed.
TEST_F(DriverTest, MissingIdentificationFileStopsEverything) {
  delivery.Remove(rtI);
  carga.AbreArquivos();
  EXPECT_EQ(LogOf(carga),
            (std::vector<std::string>{"E|Arquivo: I_identifica_dados não existe na pasta selecionada!", "N|",
                                      kClosing}));
  EXPECT_TRUE(carga.Memo2.empty());
}

// A header bank different from the bank box stops the run after I. Its digest is listed in error
// style and the block ends with an error-style empty line. Memo2 holds only I's digest.
TEST_F(DriverTest, HeaderBankDiffersStopsTheRunWithTheDigestListed) {
  carga.edtNrBanco = "002";
  carga.AbreArquivos();
  const std::string digest = DigestOf(rtI);
  EXPECT_EQ(LogOf(carga), (std::vector<std::string>{
                              kBanner, "E|O nº do banco difere do informado: linha 1     I_identifica_dados",
                              "E|" + digest, "E|", kAsterisks, kClosing}));
  EXPECT_EQ(carga.Memo2, std::vector<std::string>{digest});
}

// A missing data file gets its error line and an empty separator line, and the check goes on. The
// other seven files each give a block and a digest.
TEST_F(DriverTest, MissingDataFileDoesNotStopTheOthers) {
  delivery.Remove(rtB);
  carga.AbreArquivos();
  std::vector<std::string> expected;
  Append(expected, SuccessBlock(rtI, 1));
  Append(expected, SuccessBlock(rtA, 3));
  Append(expected, {"E|Arquivo: B_cad_deposit_favorecidos não existe na pasta selecionada!", "N|"});
  for (const RecordTypeIndex type : {rtC, rtE, rtO, rtT, rtY}) Append(expected, SuccessBlock(type, 3));
  expected.push_back(kClosing);
  EXPECT_EQ(LogOf(carga), expected);
  EXPECT_EQ(carga.Memo2.size(), 7u);
}

// A folder with a standard file's name is told apart from a file that is not there, in
// the log and in the listing.
TEST_F(DriverTest, AFolderNamedLikeAFileIsReportedAsAFolder) {
  // E is replaced by a folder of the same name.
  delivery.Remove(rtE);
  std::filesystem::create_directory(delivery.PathOf(rtE));
  carga.ListagemPedida = 0;
  carga.AbreArquivos();
  const std::vector<std::string> log = LogOf(carga);
  const std::string said = "E|Arquivo: E_extrato_bancario é uma pasta, não um arquivo!";
  EXPECT_NE(std::find(log.begin(), log.end(), said), log.end());
  EXPECT_EQ(
      std::count_if(log.begin(), log.end(),
                    [](const std::string& line) { return line.find("não existe") != std::string::npos; }),
      0);
  // Listing entry 4 is E, following kOrder.
  const FileListing& listed = carga.Listagem.Files()[4];
  ASSERT_EQ(listed.rows.size(), 1u);
  // The listing keeps its message in CP1252. Converted to UTF-8 it must equal the log line without
  // its "E|" prefix.
  EXPECT_EQ(Cp1252ToUtf8(listed.rows.front().mensagem), said.substr(2));
}

// "Arquivo:" and "Total de Linhas" always tell of the same file: the total is a dash from
// the moment a file is taken up until its lines are counted, and stays one for a file that
// is not there.
TEST_F(DriverTest, TheLineTotalShownIsAlwaysTheFileShowns) {
  // Y is removed, so the last file taken up is one whose lines are never counted. Each snapshot
  // taken when the shown file changes must show the dash.
  delivery.Remove(rtY);
  carga.AbreArquivos();
  std::string lastFile;
  for (const CargaSnapshot& state : hooks.states) {
    if (state.file != lastFile && !state.file.empty()) {
      EXPECT_EQ(state.lineTotal, std::string(kNoLineTotal)) << state.file;
      lastFile = state.file;
    }
  }
  EXPECT_EQ(carga.FEdit, delivery.PathOf(rtY));
  EXPECT_EQ(carga.lblTotReg, std::string(kNoLineTotal));
  EXPECT_TRUE(carga.lblTotRegVisible);
}

// Empty E file, with the header rewritten to match. The check of this file fails.
// D41D8CD98F00B204E9800998ECF8427E is the MD5 of empty input. Unlike the data-file failures below,
// this block ends with an error-style empty line, and the total is "0".
TEST_F(DriverTest, EmptyFileBlockEndsWithAnErrorStyleEmptyLine) {
  delivery.WriteLines(rtE, {});
  delivery.WriteHeader();
  ASSERT_FALSE(carga.ProcessaArquivo(delivery.PathOf(rtE), rtE));
  const std::string digest = DigestOf(rtE);
  EXPECT_EQ(digest, "D41D8CD98F00B204E9800998ECF8427E");
  EXPECT_EQ(LogOf(carga), (std::vector<std::string>{kBanner, "E|Arquivo Vazio: E_extrato_bancario",
                                                    "E|" + digest, kAsterisks, "E|"}));
  EXPECT_EQ(carga.Memo2, std::vector<std::string>{digest});
  EXPECT_EQ(carga.lblTotReg, "0");
}

TEST_F(DriverTest, WrongBankNumberStopsTheScanAtThatLine) {
  std::vector<std::string> lines;
  for (int n = 0; n < 20; ++n) lines.push_back(Join(ValidRecord(rtC, n == 11 ? "999" : "001", n)));
  delivery.WriteLines(rtC, lines);
  ASSERT_FALSE(carga.ProcessaArquivo(delivery.PathOf(rtC), rtC));
  const std::string digest = DigestOf(rtC);
  EXPECT_EQ(LogOf(carga),
            (std::vector<std::string>{
                kBanner, "E|O nº do banco no arquivo difere do informado; linha: 12     C_cadastro_contas",
                "E|" + digest, kAsterisks, "N|"}));
  EXPECT_EQ(carga.lblTotReg, "12");
  EXPECT_EQ(carga.Memo2, std::vector<std::string>{digest});
}

TEST_F(DriverTest, WrongLetterReportsTheLastSuchLineWithATab) {
  std::vector<std::string> lines;
  for (int n = 0; n < 6; ++n) {
    auto fields = ValidRecord(rtY, "001", n);
    if (n == 1 || n == 4) fields[0] = "X";
    lines.push_back(Join(fields));
  }
  delivery.WriteLines(rtY, lines);
  ASSERT_FALSE(carga.ProcessaArquivo(delivery.PathOf(rtY), rtY));
  const std::string digest = DigestOf(rtY);
  EXPECT_EQ(LogOf(carga),
            (std::vector<std::string>{kBanner,
                                      "E|O conteúdo do do arquivo não corresponde ao especificado no "
                                      "layout; linha: 5\tY_observacoes",
                                      "E|" + digest, kAsterisks, "N|"}));
  EXPECT_EQ(carga.lblTotReg, "6");
  EXPECT_EQ(carga.Memo2, std::vector<std::string>{digest});
}

TEST_F(DriverTest, WrongLetterInTheIdentificationFileKeepsItsDigestOnce) {
  delivery.WriteFile(
      rtI, testsupport::CrLfLines(
               {Join(testsupport::HeaderRecord(delivery.caso, delivery.bank, delivery.counts)), "X"}));
  ASSERT_FALSE(carga.ProcessaArquivo(delivery.PathOf(rtI), rtI));
  const std::string digest = DigestOf(rtI);
  EXPECT_EQ(LogOf(carga),
            (std::vector<std::string>{kBanner,
                                      "E|O conteúdo do do arquivo não corresponde ao especificado no "
                                      "layout; linha: 2\tI_identifica_dados",
                                      "E|" + digest, kAsterisks, "N|"}));
  EXPECT_EQ(carga.Memo2, std::vector<std::string>{digest});
}

TEST_F(DriverTest, FailedRecordClosesTheBlockAfterTheRunsLines) {
  std::vector<std::string> lines;
  for (int n = 0; n < 45; ++n) {
    auto fields = ValidRecord(rtE, "001", n);
    if (n == 39) fields[9] = "1500";  // money without a comma
    lines.push_back(Join(fields));
  }
  delivery.WriteLines(rtE, lines);
  carga.Edit[rtE] = "45";
  ASSERT_TRUE(carga.ProcessaArquivo(delivery.PathOf(rtE), rtE));
  const std::string digest = DigestOf(rtE);
  EXPECT_EQ(LogOf(carga),
            (std::vector<std::string>{
                kBanner, "E|E_extrato_bancario: Campo numérico vazio / Campo sem vírgula; linha:40",
                "E|" + digest, kAsterisks, "N|"}));
  EXPECT_EQ(carga.GaugePos, 39);
  EXPECT_EQ(carga.Memo2, std::vector<std::string>{digest});
}

// Day 31 in April fails the header record, but the other seven files are still checked. That gives
// eight digests with I's first and a closing line.
TEST_F(DriverTest, IdentificationRecordFailureStillLetsTheOthersRun) {
  auto header = testsupport::HeaderRecord(delivery.caso, delivery.bank, delivery.counts);
  header[4] = "31042024";  // 31 April
  delivery.WriteFile(rtI, testsupport::CrLfLines({Join(header)}));
  carga.AbreArquivos();
  const auto log = LogOf(carga);
  const std::string digest = DigestOf(rtI);
  const std::vector<std::string> first(log.begin(), log.begin() + 5);
  EXPECT_EQ(first, (std::vector<std::string>{kBanner, "E|I_identifica_dados: Dia inválido; linha:1",
                                             "E|" + digest, kAsterisks, "N|"}));
  EXPECT_EQ(carga.Memo2.size(), 8u);
  EXPECT_EQ(carga.Memo2.front(), digest);
  EXPECT_EQ(log.back(), kClosing);
}

// O is renamed to lower case with a ".TXT" ending and is still found. Memo2[5], O's place in
// kOrder, is the digest of the renamed file.
TEST_F(DriverTest, StandardNamesAreFoundIgnoringCase) {
  const std::string exact = delivery.PathOf(rtO);
  const std::string lower = delivery.dir.File("o_origem_destino_recursos.TXT");
  std::filesystem::rename(exact, lower);
  carga.AbreArquivos();
  EXPECT_FALSE(carga.Log.HasErrorLine());
  EXPECT_EQ(carga.Memo2.size(), 8u);
  EXPECT_EQ(carga.Memo2[5], DigestOf(lower));
}

TEST_F(DriverTest, ControlZAndLoneLineFeedsThroughTheWholeChain) {
  // Everything after the byte 26 is ignored by the checks but digested.
  delivery.WriteFile(rtY, testsupport::CrLfLines({Join(ValidRecord(rtY)), Join(ValidRecord(rtY))}) +
                              "\x1A"
                              "garbage\r\nmore");
  // Lone line feeds: the whole file is one line, whose count then differs.
  delivery.WriteFile(rtC, Join(ValidRecord(rtC)) + "\n" + Join(ValidRecord(rtC)) + "\n");
  delivery.counts[rtY] = "2";
  delivery.counts[rtC] = "1";
  delivery.WriteHeader();
  carga.AbreArquivos();
  const auto log = LogOf(carga);
  // C: one line of 13 fields against a 7-field layout.
  EXPECT_NE(std::find(log.begin(), log.end(),
                      "E|N.º de campos no arquivo diferente dos campos da C_cadastro_contas; linha:1"),
            log.end());
  EXPECT_NE(std::find(log.begin(), log.end(),
                      "N|Carga efetuada com sucesso: Y_observacoes.\tOk - hh:nn:ss, N.º de Registros: 2"),
            log.end());
  EXPECT_EQ(carga.Memo2.back(), DigestOf(rtY));
  EXPECT_NE(carga.Memo2.back(), "");
}

// What the shell hears of a folder check: each file taken up and let go, and the count of
// its lines in between when the file is there.
TEST_F(DriverTest, TellsTheShellWhatHappensInOrder) {
  // B is removed, so only the seven files present add to the byte total. FilesToRead still reports
  // 8 files. Every file is taken up and let go, but only the files present get a pre-scan.
  delivery.Remove(rtB);
  std::uintmax_t bytes = 0;
  for (const RecordTypeIndex type : kOrder) {
    if (type != rtB) bytes += std::filesystem::file_size(delivery.PathOf(type));
  }
  carga.AbreArquivos();
  std::vector<std::string> expected = {"FolderCheckStarted", "FilesToRead 8 " + std::to_string(bytes)};
  for (const RecordTypeIndex type : kOrder) {
    expected.push_back("FileStarted " + delivery.PathOf(type));
    if (type != rtB) Append(expected, {"PreScanStarted", "PreScanFinished"});
    expected.push_back("FileFinished");
  }
  expected.push_back("FolderCheckFinished");
  EXPECT_EQ(hooks.events, expected);
}

}  // namespace
}  // namespace validador
