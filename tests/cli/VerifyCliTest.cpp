// validador-cli verify: a delivery checked, then verified as received, unchanged or not.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/Delivery.h"
#include "support/RunProcess.h"
#include "support/TempDir.h"

namespace {

using testsupport::Delivery;
using testsupport::ProcessResult;
using testsupport::ReadAll;
using testsupport::RunProcess;
using validador::rtA;
using validador::rtB;
using validador::rtC;
using validador::rtE;
using validador::rtI;
using validador::rtY;

// Last line of stdout whenever a report is printed; the expected outputs below append it after the
// summary, and a scenario with no stdout lines expects no closing line either.
const std::string kClosing = "****              Fim da Verificação              ****";
// Kept in the order the reports print the files; index i here matches
// validador::kProcessingOrder[i] in WriteManifest and in the scenario test, and each name's first
// character is the letter that Scenario::written lists.
const std::vector<std::string> kNames = {
    "I_IDENTIFICA_DADOS.txt",   "A_CADASTRO_AGENCIAS.txt", "B_CADASTRO_DEPOSITANTES_FAVORECIDOS.txt",
    "C_CADASTRO_CONTAS.txt",    "E_EXTRATO_BANCARIO.txt",  "O_ORIGEM_DESTINO_RECURSOS.txt",
    "T_CADASTRO_TITULARES.txt", "Y_OBSERVACOES.txt"};

// Each call starts a new process of the CLI with these arguments; the tests read back its exit
// code and its captured stdout and stderr as exitCode, out and err.
ProcessResult Cli(const std::vector<std::string>& args) { return RunProcess(VALIDADOR_CLI_PATH, args); }

// Without the report's digest nothing confirms HASHV.txt: the files it vouches for say so,
// and so does the summary, first.
const std::string kUnconfirmed = " (HASHV.txt não confirmado)";
// Summary prefix when verify is given no --manifest-digest at all.
const std::string kNoDigest = "HASHV.txt não confirmado (sem o hash do relatório). ";
// Summary prefix when --manifest-digest is given but does not match HASHV.txt.
const std::string kDigestDiffers = "HASHV.txt não confirmado (difere do hash do relatório). ";

// The lines "OK name" for every file, then the summary.
std::string AllOk(const std::string& algorithm) {
  // Expected stdout of a clean verify with no report digest: one unconfirmed OK line per file, the
  // summary, then the closing line.
  std::string out;
  // Each line carries kUnconfirmed because, without the report's digest, the manifest vouching for
  // the file is itself unconfirmed.
  for (const std::string& name : kNames) out += "OK " + name + kUnconfirmed + "\n";
  // The 8 is kNames.size(): every standard file present and matching.
  return out + kNoDigest + "Conferência (" + algorithm +
         "): 8 OK, 0 ALTERADO, 0 TROCADO, 0 AUSENTE, 0 SEM HASH\n" + kClosing + "\n";
}

// Each test gets its own Delivery, whose dir is the folder passed to the CLI and whose caso and
// bank feed the check's arguments.
class VerifyCli : public ::testing::Test {
 protected:
  std::string Folder() const { return delivery.dir.Path().string(); }
  std::string Manifest() const { return delivery.dir.File("HASHV.txt"); }

  // Checks the delivery and writes its manifest; a missing file makes the check end in 1.
  // `force`: also over a manifest with more lines.
  void Check(const std::string& algorithm, int exitCode = 0, bool force = false) {
    // --manifest makes the check write HASHV.txt into the folder, which every verify below then
    // reads.
    std::vector<std::string> args = {"check",       Folder(), "--case",  delivery.caso, "--bank",
                                     delivery.bank, "--hash", algorithm, "--manifest"};
    if (force) args.push_back("--force");
    const ProcessResult result = Cli(args);
    // A fatal assertion in a helper only returns from the helper, so a caller goes on running
    // after a failed check unless it tests for the failure itself.
    ASSERT_EQ(result.exitCode, exitCode) << result.err;
  }

  Delivery delivery;
};

// The parameter is an algorithm name exactly as --hash takes it.
class VerifyEveryAlgorithm : public VerifyCli, public ::testing::WithParamInterface<const char*> {};

TEST_P(VerifyEveryAlgorithm, FindsTheAlgorithmByItselfOrTakesItGiven) {
  Check(GetParam());
  // Without --hash, verify has to work out the algorithm itself; AllOk then requires the summary
  // to name the same one the check used.
  const ProcessResult found = Cli({"verify", Folder()});
  EXPECT_EQ(found.exitCode, 0) << found.err;
  EXPECT_EQ(found.out, AllOk(GetParam()));
  const ProcessResult given = Cli({"verify", Folder(), "--hash", GetParam()});
  EXPECT_EQ(given.exitCode, 0);
  EXPECT_EQ(given.out, AllOk(GetParam()));
}

// Ten algorithms, each run through both the found and the given path.
INSTANTIATE_TEST_SUITE_P(Algorithms, VerifyEveryAlgorithm,
                         ::testing::Values("haval", "md4", "md5", "ripemd128", "ripemd160", "sha1", "sha256",
                                           "sha384", "sha512", "tiger"));

TEST_F(VerifyCli, OneByteChangedIsAltered) {
  Check("sha1");
  std::string bytes = ReadAll(delivery.PathOf(rtE));
  // Swapping '1' and '2', or writing '1' over anything else, guarantees the byte differs from what
  // was hashed.
  bytes[5] = bytes[5] == '1' ? '2' : '1';
  delivery.WriteFile(rtE, bytes);
  // With --styled each stdout line starts with a style letter and a tab: E on the altered file and
  // on the summary, N on an OK line.
  const ProcessResult result = Cli({"verify", Folder(), "--styled"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.out.find("E\tALTERADO E_EXTRATO_BANCARIO.txt\n"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("N\tOK O_ORIGEM_DESTINO_RECURSOS.txt" + kUnconfirmed + "\n"), std::string::npos);
  EXPECT_NE(result.out.find("E\t" + kNoDigest +
                            "Conferência (sha1): 7 OK, 1 ALTERADO, 0 TROCADO, 0 AUSENTE, 0 SEM HASH\n"),
            std::string::npos);
}

TEST_F(VerifyCli, TheManifestAgainstTheReportsDigest) {
  Check("sha512");
  const ProcessResult hash = Cli({"hash", "--hash", "sha512", Manifest()});
  // The first 128 characters of the hash command's stdout are the SHA-512 digest in hexadecimal.
  std::string digest = hash.out.substr(0, 128);
  // As copied from the report: two lines, lower case.
  std::string typed = digest.substr(0, 64) + "\n" + digest.substr(64);
  for (char& c : typed) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const ProcessResult same = Cli({"verify", Folder(), "--manifest-digest", typed});
  EXPECT_EQ(same.exitCode, 0);
  // The manifest first; the files it vouches for, confirmed, as plain OK lines.
  EXPECT_EQ(same.out.rfind("OK HASHV.txt\nOK I_IDENTIFICA_DADOS.txt\n", 0), 0u) << same.out;
  EXPECT_EQ(same.out.find("não confirmado"), std::string::npos) << same.out;
  // Changing the first digit to 'A' or 'B' always yields a digest different from the real one.
  digest[0] = digest[0] == 'A' ? 'B' : 'A';
  const ProcessResult other = Cli({"verify", Folder(), "--manifest-digest", digest});
  EXPECT_EQ(other.exitCode, 1);
  // A mismatching digest marks HASHV.txt as ALTERADO and leaves every file line unconfirmed,
  // though the files themselves still match.
  EXPECT_EQ(other.out.rfind("ALTERADO HASHV.txt\nOK I_IDENTIFICA_DADOS.txt" + kUnconfirmed + "\n", 0), 0u)
      << other.out;
  // The 8 OK are the files; the 1 ALTERADO is HASHV.txt itself, counted like any other line.
  EXPECT_NE(other.out.find("\n" + kDigestDiffers + "Conferência (sha512): 8 OK, 1 ALTERADO"),
            std::string::npos)
      << other.out;
}

struct BadManifestCase {
  const char* name;
  // When content is set it becomes the whole of HASHV.txt, CR LF line ends included.
  const char* content;  // nullptr: no manifest
  int exitCode;
  // A substring stderr must hold; the test does not compare the whole text.
  const char* message;
};

class VerifyBadManifest : public VerifyCli, public ::testing::WithParamInterface<BadManifestCase> {};

TEST_P(VerifyBadManifest, IsAClearError) {
  // The fixture's delivery has no HASHV.txt of its own, which is why the Missing case reports the
  // file as not found.
  if (GetParam().content != nullptr) delivery.dir.Write("HASHV.txt", GetParam().content);
  const ProcessResult result = Cli({"verify", Folder()});
  EXPECT_EQ(result.exitCode, GetParam().exitCode);
  EXPECT_NE(result.err.find(GetParam().message), std::string::npos) << result.err;
}

// The lambda uses each case's name as the test's name, so each name has to stay a valid
// identifier.
INSTANTIATE_TEST_SUITE_P(
    Manifests, VerifyBadManifest,
    ::testing::Values(
        BadManifestCase{"Missing", nullptr, 2, "File not found."},
        BadManifestCase{"BlanksAround", " D41D8CD98F00B204E9800998ECF8427E\r\n", 2,
                        "HASHV.txt, linha 1: não é um hash"},
        BadManifestCase{"OddLength", "D41D8CD98F00B204E9800998ECF8427\r\n", 2, "linha 1: não é um hash"},
        BadManifestCase{"NotHexadecimal",
                        "D41D8CD98F00B204E9800998ECF8427E\r\nG41D8CD98F00B204E9800998ECF8427E\r\n", 2,
                        "linha 2: não é um hash"},
        BadManifestCase{"EmptyLine",
                        "D41D8CD98F00B204E9800998ECF8427E\r\n\r\nD41D8CD98F00B204E9800998ECF8427E\r\n", 2,
                        "linha 2: não é um hash"},
        BadManifestCase{"TwoLengths",
                        "D41D8CD98F00B204E9800998ECF8427E\r\nDA39A3EE5E6B4B0D3255BFEF95601890AFD80709\r\n", 2,
                        "HASHV.txt, linha 2: hash de 40 caracteres, a linha 1 tem 32"}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(VerifyCli, WrongUse) {
  // Exit code 64 is expected for each misuse: no folder, an empty folder argument, an algorithm
  // name in upper case and a digest that is not hexadecimal.
  EXPECT_EQ(Cli({"verify"}).exitCode, 64);
  EXPECT_EQ(Cli({"verify", ""}).exitCode, 64);
  EXPECT_EQ(Cli({"verify", Folder(), "--hash", "MD5"}).exitCode, 64);
  EXPECT_EQ(Cli({"verify", Folder(), "--manifest-digest", "xyz"}).exitCode, 64);
}

// The ways a received delivery can differ from the one checked, each with the whole output.
struct Scenario {
  const char* name;
  // An empty string writes an empty manifest and removes every file, as NothingToVerify needs.
  const char* written;  // the letters of the files there when the manifest was written (md5)
  // Runs after the manifest is written and the unlisted files are removed, so it can also bring a
  // file back.
  void (*change)(Delivery&);
  // Appended after the folder argument.
  std::vector<std::string> options;
  int exitCode;
  std::vector<std::string> out;  // stdout's lines before the closing line; empty: none at all
  const char* err;               // a text stderr holds, or ""
};

// For scenarios that test the manifest or the options alone.
void Unchanged(Delivery&) {}

// One byte of the file changed, the file still valid.
void ChangeOneByte(Delivery& delivery, validador::RecordTypeIndex type) {
  std::string bytes = ReadAll(delivery.PathOf(type));
  // Only a digit 1 to 9 is touched, and it stays a digit: in "C\t001" the first such digit is '1',
  // which becomes '2'.
  const std::size_t digit = bytes.find_first_of("123456789");
  bytes[digit] = bytes[digit] == '1' ? '2' : '1';
  delivery.WriteFile(type, bytes);
}

void SwapContents(Delivery& delivery, validador::RecordTypeIndex a, validador::RecordTypeIndex b) {
  // The first file's bytes are read before being overwritten, so A ends with B's contents and B
  // with A's, and verify reports both as TROCADO.
  const std::string first = ReadAll(delivery.PathOf(a));
  delivery.WriteFile(a, ReadAll(delivery.PathOf(b)));
  delivery.WriteFile(b, first);
}

// Appends to HASHV.txt.
void AppendToManifest(Delivery& delivery, const std::string& bytes) {
  // Reads the whole manifest and writes it back with the bytes at its end.
  delivery.dir.Write("HASHV.txt", ReadAll(delivery.dir.File("HASHV.txt")) + bytes);
}

// Every scenario runs with md5 and without the report's digest, so every summary starts the same
// way.
const std::string kSummary = kNoDigest + "Conferência (md5): ";

class VerifyScenario : public VerifyCli, public ::testing::WithParamInterface<Scenario> {
 protected:
  // Writes the manifest as a check of the folder holding only the files `letters` would.
  void WriteManifest(const std::string& letters) {
    // One line per listed file, in processing order: the first 32 characters of the hash output,
    // the MD5 hex digest, then CR LF, as the check writes it.
    std::string manifest;
    for (std::size_t i = 0; i < kNames.size(); ++i) {
      // kNames[i][0] is the file's letter; files whose letter is not in `letters` get no line.
      if (letters.find(kNames[i][0]) == std::string::npos) continue;
      const ProcessResult hash =
          Cli({"hash", "--hash", "md5", delivery.PathOf(validador::kProcessingOrder[i])});
      manifest += hash.out.substr(0, 32) + "\r\n";
    }
    delivery.dir.Write("HASHV.txt", manifest);
  }
};

TEST_P(VerifyScenario, NamesWhatReallyChanged) {
  // The check runs first so the delivery is one that passed; WriteManifest then overwrites the
  // manifest it wrote.
  Check("md5");
  WriteManifest(GetParam().written);
  // The files the manifest does not hold are not there either, unless the change adds them.
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (std::string(GetParam().written).find(kNames[i][0]) == std::string::npos) {
      // Removing these makes the folder match the manifest, so the later change is the only
      // difference verify should find.
      delivery.Remove(validador::kProcessingOrder[i]);
    }
  }
  GetParam().change(delivery);
  std::vector<std::string> args = {"verify", Folder()};
  args.insert(args.end(), GetParam().options.begin(), GetParam().options.end());
  const ProcessResult result = Cli(args);
  EXPECT_EQ(result.exitCode, GetParam().exitCode) << result.err;
  std::string expected;
  for (const std::string& line : GetParam().out) expected += line + "\n";
  // No closing line is expected when a scenario expects no stdout at all, as with LengthCannotFit.
  if (!GetParam().out.empty()) expected += kClosing + "\n";
  EXPECT_EQ(result.out, expected);
  // find("") is always 0, so this passes for any stderr when no text is expected; the check below
  // covers that case.
  EXPECT_NE(result.err.find(GetParam().err), std::string::npos) << result.err;
  if (std::string(GetParam().err).empty()) {
    EXPECT_EQ(result.err, "");
  }
}

// The lambda is called at once to build the constant: kNames with OK and the unconfirmed tag.
const std::vector<std::string> kOk = [] {
  std::vector<std::string> lines;
  for (const std::string& name : kNames) lines.push_back("OK " + name + kUnconfirmed);
  return lines;
}();

// The all-OK lines with some replaced: {index, line}; an empty line leaves the entry out.
std::vector<std::string> OkBut(const std::vector<std::pair<std::size_t, std::string>>& changes,
                               const std::string& summary) {
  // Indexes follow kNames, e.g. {3, ""} drops C's line and {6, ""} drops T's.
  std::vector<std::string> lines = kOk;
  for (const auto& [index, line] : changes) lines[index] = line;
  // Erasing the emptied entries keeps the remaining lines in order; for {{3, ""}, {6, ""}} six
  // lines are left before the summary.
  std::erase(lines, std::string());
  lines.push_back(kSummary + summary);
  return lines;
}

INSTANTIATE_TEST_SUITE_P(
    Deliveries, VerifyScenario,
    ::testing::Values(
        Scenario{"FirstRemoved",
                 "IABCEOTY",
                 [](Delivery& d) { d.Remove(rtI); },
                 {},
                 1,
                 OkBut({{0, "AUSENTE I_IDENTIFICA_DADOS.txt"}},
                       "7 OK, 0 ALTERADO, 0 TROCADO, 1 AUSENTE, 0 SEM HASH"),
                 ""},
        Scenario{"MiddleRemoved",
                 "IABCEOTY",
                 [](Delivery& d) { d.Remove(rtC); },
                 {},
                 1,
                 OkBut({{3, "AUSENTE C_CADASTRO_CONTAS.txt"}},
                       "7 OK, 0 ALTERADO, 0 TROCADO, 1 AUSENTE, 0 SEM HASH"),
                 ""},
        Scenario{
            "LastRemoved",
            "IABCEOTY",
            [](Delivery& d) { d.Remove(rtY); },
            {},
            1,
            OkBut({{7, "AUSENTE Y_OBSERVACOES.txt"}}, "7 OK, 0 ALTERADO, 0 TROCADO, 1 AUSENTE, 0 SEM HASH"),
            ""},
        Scenario{"ChangedAndRemoved",
                 "IABCEOTY",
                 [](Delivery& d) {
                   // Both changes apply to one delivery: 6 OK, 1 ALTERADO and 1 AUSENTE still add
                   // up to the 8 files.
                   ChangeOneByte(d, rtE);
                   d.Remove(validador::rtT);
                 },
                 {},
                 1,
                 OkBut({{4, "ALTERADO E_EXTRATO_BANCARIO.txt"}, {6, "AUSENTE T_CADASTRO_TITULARES.txt"}},
                       "6 OK, 1 ALTERADO, 0 TROCADO, 1 AUSENTE, 0 SEM HASH"),
                 ""},
        Scenario{
            "Swapped",
            "IABCEOTY",
            [](Delivery& d) { SwapContents(d, rtA, validador::rtB); },
            {},
            1,
            OkBut({{1,
                    "TROCADO A_CADASTRO_AGENCIAS.txt (conteúdo de B_CADASTRO_DEPOSITANTES_FAVORECIDOS.txt)"},
                   {2,
                    "TROCADO B_CADASTRO_DEPOSITANTES_FAVORECIDOS.txt (conteúdo de A_CADASTRO_AGENCIAS.txt)"}},
                  "6 OK, 0 ALTERADO, 2 TROCADO, 0 AUSENTE, 0 SEM HASH"),
            ""},
        // Written when C was missing; C is there now.
        Scenario{"ExtraFile",
                 "IABEOTY",
                 [](Delivery& d) { d.WriteFile(rtC, "C\t001\r\n"); },
                 {},
                 1,
                 OkBut({{3, "SEM HASH C_CADASTRO_CONTAS.txt"}},
                       "7 OK, 0 ALTERADO, 0 TROCADO, 0 AUSENTE, 1 SEM HASH"),
                 ""},
        Scenario{"IChangedWithHash",
                 "IABCEOTY",
                 [](Delivery& d) { ChangeOneByte(d, rtI); },
                 {"--hash", "md5"},
                 1,
                 OkBut({{0, "ALTERADO I_IDENTIFICA_DADOS.txt"}},
                       "7 OK, 1 ALTERADO, 0 TROCADO, 0 AUSENTE, 0 SEM HASH"),
                 ""},
        Scenario{"IChangedAlgorithmFoundFromTheOthers",
                 "IABCEOTY",
                 [](Delivery& d) { ChangeOneByte(d, rtI); },
                 {},
                 1,
                 OkBut({{0, "ALTERADO I_IDENTIFICA_DADOS.txt"}},
                       "7 OK, 1 ALTERADO, 0 TROCADO, 0 AUSENTE, 0 SEM HASH"),
                 ""},
        Scenario{"IRemovedAndAChangedAlgorithmFoundFromTheOthers",
                 "IABCEOTY",
                 [](Delivery& d) {
                   d.Remove(rtI);
                   ChangeOneByte(d, rtA);
                 },
                 {},
                 1,
                 OkBut({{0, "AUSENTE I_IDENTIFICA_DADOS.txt"}, {1, "ALTERADO A_CADASTRO_AGENCIAS.txt"}},
                       "6 OK, 1 ALTERADO, 0 TROCADO, 1 AUSENTE, 0 SEM HASH"),
                 ""},
        Scenario{"LengthCannotFit",
                 "IABCEOTY",
                 Unchanged,
                 {"--hash", "sha256"},
                 64,
                 {},
                 "validador-cli: o algoritmo sha256 dá hashes de 64 caracteres, e as linhas do HASHV.txt têm "
                 "32\n"},
        Scenario{"TrailingBlankLines",
                 "IABCEOTY",
                 [](Delivery& d) { AppendToManifest(d, "\r\n  \r\n\r\n"); },
                 {},
                 0,
                 OkBut({}, "8 OK, 0 ALTERADO, 0 TROCADO, 0 AUSENTE, 0 SEM HASH"),
                 ""},
        Scenario{"WrittenWithSomeFilesMissingThenAnotherRemoved",
                 "IABEOY",
                 [](Delivery& d) { d.Remove(rtA); },
                 {},
                 1,
                 OkBut({{1, "AUSENTE A_CADASTRO_AGENCIAS.txt"}, {3, ""}, {6, ""}},
                       "5 OK, 0 ALTERADO, 0 TROCADO, 1 AUSENTE, 0 SEM HASH"),
                 ""},
        Scenario{"WrittenWithSomeFilesMissing",
                 "IABEOY",
                 Unchanged,
                 {},
                 0,
                 OkBut({{3, ""}, {6, ""}}, "6 OK, 0 ALTERADO, 0 TROCADO, 0 AUSENTE, 0 SEM HASH"),
                 ""},
        // The last line may have been T's or Y's: it is named by its number.
        Scenario{"WrittenWithSomeFilesMissingThenOneRemoved",
                 "IABEOY",
                 [](Delivery& d) { d.Remove(rtY); },
                 {},
                 1,
                 OkBut({{3, ""}, {6, ""}, {7, "AUSENTE (linha 6 do HASHV.txt)"}},
                       "5 OK, 0 ALTERADO, 0 TROCADO, 1 AUSENTE, 0 SEM HASH"),
                 ""},
        Scenario{
            "EverythingChangedNoAlgorithmFits",
            "IABCEOTY",
            [](Delivery& d) {
              // Every file in processing order gets one digit changed, so no file matches its line
              // under any 32-character algorithm.
              for (const validador::RecordTypeIndex type : validador::kProcessingOrder)
                ChangeOneByte(d, type);
            },
            {},
            1,
            {"Algoritmo não identificado: nenhum arquivo confere com o HASHV.txt em md4, md5 ou ripemd128 "
             "(hashes de 32 caracteres)",
             "ALTERADO I_IDENTIFICA_DADOS.txt", "ALTERADO A_CADASTRO_AGENCIAS.txt",
             "ALTERADO B_CADASTRO_DEPOSITANTES_FAVORECIDOS.txt", "ALTERADO C_CADASTRO_CONTAS.txt",
             "ALTERADO E_EXTRATO_BANCARIO.txt", "ALTERADO O_ORIGEM_DESTINO_RECURSOS.txt",
             "ALTERADO T_CADASTRO_TITULARES.txt", "ALTERADO Y_OBSERVACOES.txt",
             kNoDigest + "Conferência (algoritmo não identificado): 0 OK, 8 ALTERADO, 0 TROCADO, 0 AUSENTE, "
                         "0 SEM HASH"},
            ""},
        Scenario{
            "NothingToVerify",
            "",
            [](Delivery& d) { d.dir.Write("HASHV.txt", ""); },
            {"--hash", "md5"},
            1,
            {"Nada a conferir: o HASHV.txt não tem nenhum hash e a pasta não tem nenhum arquivo da entrega"},
            ""}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// The report's digest counts in the summary like every other line printed; an altered line
// of the manifest shows both in its file and in HASHV.txt.
TEST_F(VerifyCli, TheManifestCountsInTheSummary) {
  Check("md5");
  // The first 32 characters of the hash output are the manifest's MD5 digest, taken before the
  // manifest is altered below.
  const std::string digest = Cli({"hash", "--hash", "md5", Manifest()}).out.substr(0, 32);
  const ProcessResult same = Cli({"verify", Folder(), "--manifest-digest", digest});
  EXPECT_EQ(same.exitCode, 0);
  EXPECT_EQ(same.out.rfind("OK HASHV.txt\n", 0), 0u) << same.out;
  // 9 OK: the eight files plus HASHV.txt confirmed by the digest.
  EXPECT_NE(same.out.find("\nConferência (md5): 9 OK, 0 ALTERADO, 0 TROCADO, 0 AUSENTE, 0 SEM HASH\n"),
            std::string::npos)
      << same.out;
  std::string manifest = ReadAll(Manifest());
  // Each manifest line is 32 hex digits plus CR LF, 34 bytes, so 4 * 34 = 136 is the start of the
  // fifth line, which is E's in processing order.
  manifest[4 * 34] = manifest[4 * 34] == 'A' ? 'B' : 'A';  // the first digit of E's line
  delivery.dir.Write("HASHV.txt", manifest);
  const ProcessResult altered = Cli({"verify", Folder(), "--manifest-digest", digest});
  EXPECT_EQ(altered.exitCode, 1);
  EXPECT_NE(altered.out.find("ALTERADO E_EXTRATO_BANCARIO.txt\n"), std::string::npos) << altered.out;
  EXPECT_EQ(altered.out.rfind("ALTERADO HASHV.txt\n", 0), 0u) << altered.out;
  // One changed byte yields 2 ALTERADO, E's file and HASHV.txt, and 7 OK among the 9 lines.
  EXPECT_NE(altered.out.find("\n" + kDigestDiffers +
                             "Conferência (md5): 7 OK, 2 ALTERADO, 0 TROCADO, 0 AUSENTE, 0 SEM HASH\n"),
            std::string::npos)
      << altered.out;
}

// The manifest of one chosen file: its line is found among the files, the others have none.
TEST_F(VerifyCli, AManifestOfASingleFileIsFoundAmongTheFiles) {
  const ProcessResult single =
      Cli({"check-file", delivery.PathOf(rtA), "--bank", delivery.bank, "--folder", Folder(), "--manifest"});
  ASSERT_EQ(single.exitCode, 1) << single.err;  // its count is not verified
  const ProcessResult result = Cli({"verify", Folder()});
  EXPECT_EQ(result.exitCode, 1);
  // The one manifest line matches A's file; each other file is present without a line, so it is
  // SEM HASH, and the summary names md5 although no algorithm was given to either command.
  EXPECT_EQ(result.out,
            "SEM HASH I_IDENTIFICA_DADOS.txt\nOK A_CADASTRO_AGENCIAS.txt" + kUnconfirmed +
                "\nSEM HASH "
                "B_CADASTRO_DEPOSITANTES_FAVORECIDOS.txt\nSEM HASH C_CADASTRO_CONTAS.txt\nSEM HASH "
                "E_EXTRATO_BANCARIO.txt\nSEM HASH O_ORIGEM_DESTINO_RECURSOS.txt\nSEM HASH "
                "T_CADASTRO_TITULARES.txt\nSEM HASH Y_OBSERVACOES.txt\n" +
                kNoDigest + "Conferência (md5): 1 OK, 0 ALTERADO, 0 TROCADO, 0 AUSENTE, 7 SEM HASH\n" +
                kClosing + "\n");
}

}  // namespace
