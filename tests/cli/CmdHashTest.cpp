// validador-cli hash and selftest, run as a user would.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RunProcess.h"
#include "support/TempDir.h"

namespace {

using testsupport::RunProcess;

// Path of the built program, supplied by the build as VALIDADOR_CLI_PATH; every test here runs it
// as a child process through RunProcess and checks its exit status, stdout and stderr.
const std::string kCli = VALIDADOR_CLI_PATH;
// HashUsage looks for this as one substring of stderr, so the order, commas and blanks must match
// the program's text exactly.
const char* const kAlgorithmList =
    "haval, md4, md5, ripemd128, ripemd160, sha1, sha256, sha384, sha512, tiger";

// Gives each test its own temporary directory; dir.Write returns the full path of the file it
// creates, and the program echoes that path on its output lines.
class HashCommand : public ::testing::Test {
 protected:
  testsupport::TempDir dir;
};

// With no --hash the digest is MD5, in uppercase hex, then two blanks and the path as given, one
// line per file in argument order; an empty file still gets its line.
TEST_F(HashCommand, PrintsOneLinePerFileWithMd5ByDefault) {
  const std::string abc = dir.Write("abc.txt", "abc");
  const std::string empty = dir.Write("vazio.txt", "");
  const auto result = RunProcess(kCli, {"hash", abc, empty});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, "900150983CD24FB0D6963F7D28E17F72  " + abc + "\n" +
                            "D41D8CD98F00B204E9800998ECF8427E  " + empty + "\n");
  EXPECT_EQ(result.err, "");
}

// The published digests of "abcdefghijklmnopqrstuvwxyz" (openssl dgst and rhash
// give the same; HAVAL: the component's self-test value).
struct AlgorithmDigest {
  const char* name;
  const char* digestOfLetters;
};

// gtest prints a failing parameter through this, so the case is shown by its algorithm name rather
// than as raw struct bytes.
std::ostream& operator<<(std::ostream& out, const AlgorithmDigest& c) { return out << c.name; }

// Reuses HashCommand's temporary directory and adds one algorithm name with its expected digest as
// the parameter.
class HashAlgorithm : public HashCommand, public ::testing::WithParamInterface<AlgorithmDigest> {};

TEST_P(HashAlgorithm, DigestsWithTheNamedAlgorithm) {
  const std::string letters = dir.Write("letras.txt", "abcdefghijklmnopqrstuvwxyz");
  // Both spellings of the option, the value as the next argument and the --hash=NAME form, must
  // give the same line.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"hash", "--hash", GetParam().name, letters},
        std::vector<std::string>{"hash", std::string("--hash=") + GetParam().name, letters}}) {
    const auto result = RunProcess(kCli, args);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, std::string(GetParam().digestOfLetters) + "  " + letters + "\n");
  }
}

// One instance per name in kAlgorithmList, each run with both spellings of the option.
INSTANTIATE_TEST_SUITE_P(
    EveryAlgorithm, HashAlgorithm,
    ::testing::Values(
        AlgorithmDigest{"haval", "1A1DC8099BDAA7F35B4DA4E805F1A28FEE909D8DEE920198185CBCAED8A10A8D"},
        AlgorithmDigest{"md4", "D79E1C308AA5BBCDEEA8ED63DF412DA9"},
        AlgorithmDigest{"md5", "C3FCD3D76192E4007DFB496CCA67E13B"},
        AlgorithmDigest{"ripemd128", "FD2AA607F71DC8F510714922B371834E"},
        AlgorithmDigest{"ripemd160", "F71C27109C692C1B56BBDCEB5B9D2865B3708DBC"},
        AlgorithmDigest{"sha1", "32D10C7B8CF96570CA04CE37F2A19D84240D3A89"},
        AlgorithmDigest{"sha256", "71C480DF93D6AE2F1EFAD1447C66C9525E316218CF51FC8D9ED832F2DAF18B73"},
        AlgorithmDigest{"sha384",
                        "FEB67349DF3DB6F5924815D6C3DC133F091809213731FE5C7B5F4999E463479F"
                        "F2877F5F2936FA63BB43784B12F3EBB4"},
        AlgorithmDigest{"sha512",
                        "4DBFF86CC2CA1BAE1E16468A05CB9881C97F1753BCE3619034898FAA1AABE429"
                        "955A1BF8EC483D7421FE3C1646613A59ED5441FB0F321389F77F48A879C7B1F1"},
        AlgorithmDigest{"tiger", "1714A472EEE57D30040412BFCC55032A0B11602FF37BEEE9"}));

// The missing file is listed first to show the run goes on past it: the readable file still gets
// its line, the missing one only a stderr message after the program's name, and the exit status is
// 1 even though one digest was printed.
TEST_F(HashCommand, UnreadableFileGetsNoLineButItsReasonAndExitStatusOne) {
  const std::string abc = dir.Write("abc.txt", "abc");
  const std::string missing = dir.File("falta.txt");
  const auto result = RunProcess(kCli, {"hash", "--hash", "sha1", missing, abc});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "A9993E364706816ABA3E25717850C26C9CD0D89D  " + abc + "\n");
  EXPECT_EQ(result.err, "validador-cli: " + missing + ": File not found.\n");
}

struct UsageCase {
  std::vector<std::string> args;
  const char* problem;
};

// Each argument is printed in brackets so a failing case shows its bounds, such as the trailing
// blank in "md5 ".
std::ostream& operator<<(std::ostream& out, const UsageCase& c) {
  for (const auto& arg : c.args) out << '[' << arg << ']';
  return out;
}

// The files named here ("x") do not exist, so the expected failure is the usage error, with exit
// status 64 and nothing on stdout, not a file error.
class HashUsage : public ::testing::TestWithParam<UsageCase> {};

// Only substrings of stderr are checked: the case's problem text and the full algorithm list must
// both appear.
TEST_P(HashUsage, ExitsWith64NamingTheValidAlgorithms) {
  const auto result = RunProcess(kCli, GetParam().args);
  EXPECT_EQ(result.exitCode, 64);
  EXPECT_EQ(result.out, "");
  EXPECT_NE(result.err.find(GetParam().problem), std::string::npos) << result.err;
  EXPECT_NE(result.err.find(kAlgorithmList), std::string::npos) << result.err;
}

// Names match exactly, so "MD5" and "md5 " are refused; a valid --hash with no file is still a
// missing file; --hash as the last argument lacks its value even after a file.
INSTANTIATE_TEST_SUITE_P(
    Errors, HashUsage,
    ::testing::Values(UsageCase{{"hash", "--fast", "x"}, "opção desconhecida: --fast"},
                      UsageCase{{"hash", "--hash", "MD5", "x"}, "algoritmo desconhecido: MD5"},
                      UsageCase{{"hash", "--hash", "md5 ", "x"}, "algoritmo desconhecido: md5 "},
                      UsageCase{{"hash"}, "falta o arquivo"},
                      UsageCase{{"hash", "--hash", "sha1"}, "falta o arquivo"},
                      UsageCase{{"hash", "x", "--hash"}, "falta o valor de --hash"}));

// --help is not a usage error: it exits 0 and prints the usage on stdout.
TEST(HashHelp, PrintsTheUsageOfHash) {
  const auto result = RunProcess(kCli, {"hash", "--help"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_NE(result.out.find("validador-cli hash [--hash NOME] ARQUIVO..."), std::string::npos);
}

// The whole stdout is compared: one "ok" line per component in a fixed order, so renaming any
// component's label breaks this test.
TEST(Selftest, EveryComponentPasses) {
  const auto result = RunProcess(kCli, {"selftest"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out,
            "Haval (256bit, 5 passes) ok\nMD4 ok\nMD5 ok\nRipeMD-128 ok\nRipeMD-160 ok\n"
            "SHA1 ok\nSHA256 ok\nSHA384 ok\nSHA512 ok\nTiger ok\n");
}

// selftest takes no arguments; any extra one is a usage error with exit status 64.
TEST(Selftest, RejectsArguments) {
  const auto result = RunProcess(kCli, {"selftest", "md5"});
  EXPECT_EQ(result.exitCode, 64);
  EXPECT_NE(result.err.find("argumento inesperado: md5"), std::string::npos);
}

}  // namespace
