// One verdict per file, handed to the shell as the file is judged: what it says of each file
// is what the log says, and a file passes exactly when the log has no line in the error style
// for it.

#include "engine/EngineFixture.h"
#include "validation/check/Apuracao.h"

namespace validador {
namespace {

using testsupport::Join;
using testsupport::ValidRecord;

// Counts error-style log lines per file. Each FileStarted opens a new counter and each error line
// adds to the latest one, so errorLines[k] belongs to the k-th file taken up. Error lines written
// before any file starts are not counted.
class VerdictHooks : public RecordingHooks {
 public:
  void FileStarted(const std::string& path, RecordTypeIndex type) override {
    RecordingHooks::FileStarted(path, type);
    errorLines.push_back(0);
  }
  void LogLineAdded(const LogLine& line) override {
    RecordingHooks::LogLineAdded(line);
    if (line.style == LogStyle::Error && !errorLines.empty()) ++errorLines.back();
  }
  // Keeps each verdict in the order the engine judges the files.
  void FileJudged(const FileVerdict& verdict) override { verdicts.push_back(verdict); }

  std::vector<int> errorLines;  // per file taken up, the error-style lines written for it
  std::vector<FileVerdict> verdicts;
};

// Sets the case, the bank and the folder from the delivery, so an undamaged delivery passes every
// check.
class VerdictTest : public ::testing::Test {
 protected:
  VerdictTest() : carga(&hooks) {
    hooks.carga = &carga;
    carga.edtNrCaso = delivery.caso;
    carga.edtNrBanco = delivery.bank;
    carga.dlb1 = delivery.dir.Path().string();
    carga.cbHashIndex = AlgorithmIndex(kDefaultAlgorithm);
    carga.cbHashText = "md5";
  }
  // Returns the first verdict of `type`. With none, it records a failure and returns a static
  // default, so the caller can still read fields.
  const FileVerdict& VerdictOf(RecordTypeIndex type) const {
    for (const FileVerdict& verdict : hooks.verdicts) {
      if (verdict.type == type) return verdict;
    }
    ADD_FAILURE() << "no verdict for type " << type;
    static const FileVerdict none;
    return none;
  }

  // Declared before carga, so these are built first and carga's constructor gets a live hooks
  // object.
  testsupport::Delivery delivery;
  VerdictHooks hooks;
  Carga carga;
};

// `damage` changes the delivery before the check runs. The other fields are what the verdict for
// `type` must say.
struct VerdictCase {
  const char* name;
  void (*damage)(testsupport::Delivery& delivery);
  RecordTypeIndex type;
  FileOutcome outcome;
  CountCheck count;
  RunStop stop;
  std::int64_t stopLine;
};

class Verdicts : public VerdictTest, public ::testing::WithParamInterface<VerdictCase> {};

TEST_P(Verdicts, SayWhatTheLogSays) {
  const VerdictCase& c = GetParam();
  c.damage(delivery);
  carga.AbreArquivos();
  const FileVerdict& verdict = VerdictOf(c.type);
  EXPECT_EQ(verdict.Outcome(), c.outcome);
  EXPECT_EQ(verdict.count, c.count);
  EXPECT_EQ(verdict.run.stop, c.stop);
  EXPECT_EQ(verdict.run.stopLine, c.stopLine);
  EXPECT_EQ(verdict.nameOnDisk, LayoutCatalogue::Instance().NomeArquivo(c.type));
  // Every file the log reached, in the log's order, passes exactly when it wrote no error line.
  ASSERT_EQ(hooks.verdicts.size(), hooks.errorLines.size());
  for (std::size_t k = 0; k < hooks.verdicts.size(); ++k) {
    EXPECT_TRUE(hooks.verdicts[k].inLog);
    EXPECT_EQ(hooks.verdicts[k].Passed(), hooks.errorLines[k] == 0) << "file " << k;
  }
  EXPECT_EQ(carga.Veredictos.size(), hooks.verdicts.size());
}

// Leaves the delivery whole, for the all-valid case.
void Nothing(testsupport::Delivery&) {}

INSTANTIATE_TEST_SUITE_P(
    Files, Verdicts,
    ::testing::Values(
        VerdictCase{"Valid", Nothing, rtC, FileOutcome::RunPassed, CountCheck::Equal, RunStop::None, 0},
        VerdictCase{"Missing", [](testsupport::Delivery& d) { d.Remove(rtY); }, rtY, FileOutcome::Missing,
                    CountCheck::NotCompared, RunStop::None, 0},
        VerdictCase{"Empty", [](testsupport::Delivery& d) { d.WriteFile(rtE, ""); }, rtE,
                    FileOutcome::StoppedBeforeRun, CountCheck::Differs, RunStop::CountDiffers, 0},
        VerdictCase{"CountPast32Bits",
                    [](testsupport::Delivery& d) {
                      // 9999999999 does not fit in 32 bits and is not the file's line count. The
                      // count differs, so the run fails with stopLine 0.
                      d.counts[rtB] = "9999999999";
                      d.WriteHeader();
                    },
                    rtB, FileOutcome::RunFailed, CountCheck::Differs, RunStop::CountDiffers, 0},
        VerdictCase{"FieldCount",
                    [](testsupport::Delivery& d) {
                      d.WriteLines(rtA, {Join(ValidRecord(rtA)), Join(ValidRecord(rtA, "001", 1)) + "\tx"});
                      d.WriteHeader();
                    },
                    rtA, FileOutcome::RunFailed, CountCheck::Equal, RunStop::FieldCount, 2},
        VerdictCase{
            "Record",
            [](testsupport::Delivery& d) {
              auto bad = ValidRecord(rtE, "001", 1);
              bad[10] = "x";
              d.WriteLines(rtE, {Join(ValidRecord(rtE)), Join(ValidRecord(rtE, "001", 2)), Join(bad)});
              d.WriteHeader();
            },
            rtE, FileOutcome::RunFailed, CountCheck::Equal, RunStop::Record, 3},
        VerdictCase{"WrongBank",
                    [](testsupport::Delivery& d) {
                      d.WriteLines(rtO, {Join(ValidRecord(rtO)), Join(ValidRecord(rtO, "002", 1))});
                      d.WriteHeader();
                    },
                    rtO, FileOutcome::StoppedBeforeRun, CountCheck::Equal, RunStop::None, 0},
        VerdictCase{"WrongCaseInTheHeader",
                    [](testsupport::Delivery& d) {
                      // A header naming another case fails the identification file on its header.
                      d.caso = "outro";
                      d.WriteHeader();
                    },
                    rtI, FileOutcome::HeaderFailed, CountCheck::NotCompared, RunStop::None, 0}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// Only rtT is chosen and no count is declared for it, so the count is Unverified. The file fails
// though its run passes with 3 records.
TEST_F(VerdictTest, AnUndeclaredCountFailsTheFileThoughItsRunPasses) {
  hooks.chosenFile = delivery.PathOf(rtT);
  carga.AbreArquivo();
  ASSERT_EQ(hooks.verdicts.size(), 1u);
  const FileVerdict& verdict = hooks.verdicts.front();
  EXPECT_EQ(verdict.Outcome(), FileOutcome::RunPassed);
  EXPECT_EQ(verdict.count, CountCheck::Unverified);
  EXPECT_FALSE(verdict.Passed());
  EXPECT_EQ(verdict.run.validRecords, 3);
}

TEST_F(VerdictTest, TheIdentificationFileOnItsOwnPassesOnItsHeader) {
  hooks.chosenFile = delivery.PathOf(rtI);
  carga.AbreArquivo();
  ASSERT_EQ(hooks.verdicts.size(), 1u);
  EXPECT_EQ(hooks.verdicts.front().Outcome(), FileOutcome::HeaderPassed);
  EXPECT_TRUE(hooks.verdicts.front().Passed());
}

// With the listing asked for and the header failing, the log stops after the identification file.
// The other 7 files are still judged for the listing, but are marked out of the log.
TEST_F(VerdictTest, FilesOnlyTheListingTakesInAreMarkedOutOfTheLog) {
  carga.ListagemPedida = 0;
  delivery.caso = "outro";
  delivery.WriteHeader();
  delivery.Remove(rtY);
  carga.AbreArquivos();
  ASSERT_EQ(hooks.verdicts.size(), 8u);
  EXPECT_TRUE(hooks.verdicts.front().inLog);
  for (std::size_t k = 1; k < hooks.verdicts.size(); ++k) EXPECT_FALSE(hooks.verdicts[k].inLog);
  EXPECT_EQ(VerdictOf(rtY).Outcome(), FileOutcome::Missing);
  EXPECT_EQ(VerdictOf(rtA).Outcome(), FileOutcome::RunPassed);
  // The listing is written from the same verdicts.
  ASSERT_EQ(carga.Listagem.Files().size(), 8u);
  // Each listing entry pairs by index with the verdict of the same file.
  for (std::size_t k = 0; k < 8; ++k) {
    EXPECT_EQ(carga.Listagem.Files()[k].arquivo, hooks.verdicts[k].nameOnDisk);
    EXPECT_EQ(carga.Listagem.Files()[k].erros, hooks.verdicts[k].Faults());
  }
}

// The tally of a check is read from its verdicts: the window's progress line and the
// report say the same, and a file the check never reached is never counted as clean.
struct TallyCase {
  const char* name;
  void (*damage)(testsupport::Delivery& delivery);
  // The expected tally, and its text as UTF-8.
  int semErro, comErro, naoVerificados;
  const char* text;
};

class Tallies : public VerdictTest, public ::testing::WithParamInterface<TallyCase> {};

TEST_P(Tallies, CountWhatTheLogJudged) {
  carga.ListagemPedida = 0;  // the listing also takes in the files the log never reaches
  GetParam().damage(delivery);
  ASSERT_EQ(carga.AbreArquivos(), ComandoResultado::Concluido);
  // 8 is the number of files in the check. The tally computed from the hooks' verdicts must match
  // the one stored in carga.Verificacao.
  const Apuracao apuracao = ApuraVeredictos(hooks.verdicts, 8);
  EXPECT_EQ(apuracao.semErro, GetParam().semErro);
  EXPECT_EQ(apuracao.comErro, GetParam().comErro);
  EXPECT_EQ(apuracao.NaoVerificados(), GetParam().naoVerificados);
  // The tally text is produced in CP-1252, so it is converted to UTF-8 before comparing it with
  // the literals.
  EXPECT_EQ(Cp1252ToUtf8(TextoDaApuracao(apuracao)), GetParam().text);
  ASSERT_TRUE(carga.Verificacao.has_value());
  EXPECT_EQ(Cp1252ToUtf8(TextoDaApuracao(carga.Verificacao->apuracao)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Checks, Tallies,
    ::testing::Values(
        TallyCase{"AllValid", [](testsupport::Delivery&) {}, 8, 0, 0, "8 arquivos: 8 sem erro, 0 com erro"},
        TallyCase{
            "OneMissingOneFaulty",
            [](testsupport::Delivery& d) {
              d.Remove(rtY);
              d.WriteLines(rtE, {Join(ValidRecord(rtE, d.bank)), Join(ValidRecord(rtE, d.bank)) + "\textra"});
              d.WriteHeader();
            },
            6, 2, 0, "8 arquivos: 6 sem erro, 2 com erro"},
        TallyCase{"IdentificationFileOfAnotherCase",
                  [](testsupport::Delivery& d) {
                    // Only the identification file is judged, and it fails. The 7 files the check
                    // never reached count as not verified, not as clean.
                    d.caso = "outro";
                    d.WriteHeader();
                  },
                  0, 1, 7, "8 arquivos: 0 sem erro, 1 com erro, 7 não verificados"},
        TallyCase{"IdentificationBankNotANumber",
                  [](testsupport::Delivery& d) {
                    // A bank of "9A7" in the header fails the identification file, with the same
                    // tally as a wrong case.
                    d.WriteFile(rtI, testsupport::CrLfLines(
                                         {Join(testsupport::HeaderRecord(d.caso, "9A7", d.counts))}));
                  },
                  0, 1, 7, "8 arquivos: 0 sem erro, 1 com erro, 7 não verificados"}),
    [](const ::testing::TestParamInfo<TallyCase>& paramInfo) { return std::string(paramInfo.param.name); });

// With a total of 1, the nouns "arquivo" and "verificado" take the singular.
TEST(TallyText, SaysOneFileInTheSingular) {
  EXPECT_EQ(Cp1252ToUtf8(TextoDaApuracao(Apuracao{1, 0, 0})),
            "1 arquivo: 0 sem erro, 0 com erro, 1 não verificado");
}

// The pure judgement of a count box against a line count.
struct CountBoxCase {
  const char* box;
  std::int64_t lines;
  CountCheck expected;
};

class CountBoxes : public ::testing::TestWithParam<CountBoxCase> {};

TEST_P(CountBoxes, CompareAsSixtyFourBitIntegers) {
  EXPECT_EQ(CompareDeclaredCount(GetParam().box, GetParam().lines), GetParam().expected);
}

// "4294967296" is 2^32, which would wrap to 0 in 32 bits. Here it differs from 0, and "9999999999"
// equals its count. "" gives Unverified, and "-1" differs from 1.
INSTANTIATE_TEST_SUITE_P(Boxes, CountBoxes,
                         ::testing::Values(CountBoxCase{"", 0, CountCheck::Unverified},
                                           CountBoxCase{"0", 0, CountCheck::Equal},
                                           CountBoxCase{"3", 0, CountCheck::Differs},
                                           CountBoxCase{"9999999999", 9999999999, CountCheck::Equal},
                                           CountBoxCase{"4294967296", 0, CountCheck::Differs},
                                           CountBoxCase{"-1", 1, CountCheck::Differs}));

}  // namespace
}  // namespace validador
