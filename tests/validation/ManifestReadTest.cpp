// Reading HASHV.txt back: what the program writes is taken, line ends as other programs may
// leave them too; anything else is refused, naming the line, without holding the file.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Cp1252.h"
#include "base/Errors.h"
#include "support/TempDir.h"
#include "validation/manifest/ManifestLines.h"
#include "validation/manifest/Manifesto.h"

namespace {

// These are 32 and 40 hexadecimal characters, the two digest lengths the TwoLengths case mixes.
const std::string kMd5 = "D41D8CD98F00B204E9800998ECF8427E";
const std::string kSha1 = "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709";

// Each copy of the line is followed by the end, so Repeated("", 5) gives five empty lines.
std::string Repeated(const std::string& line, int times, const std::string& end = "\r\n") {
  std::string text;
  for (int i = 0; i < times; ++i) text += line + end;
  return text;
}

struct ReadCase {
  const char* name;
  std::string content;
  std::vector<std::string> lines;  // expected, when it is taken
  std::string error;               // expected error's text; empty when it is taken
};

class ManifestRead : public ::testing::TestWithParam<ReadCase> {};

// Each case either expects the lines back or expects the exception's text. The message is turned
// from Windows-1252 into UTF-8 because the expected texts are UTF-8 literals.
TEST_P(ManifestRead, TakesWhatTheProgramWritesOnly) {
  testsupport::TempDir dir;
  const std::string path = dir.Write("HASHV.txt", GetParam().content);
  if (GetParam().error.empty()) {
    EXPECT_EQ(validador::LeManifesto(path), GetParam().lines);
    return;
  }
  try {
    validador::LeManifesto(path);
    ADD_FAILURE() << "taken";
  } catch (const validador::Exception& error) {
    EXPECT_EQ(validador::Cp1252ToUtf8(error.Message()), GetParam().error);
  }
}

// Lower-case hex is taken and returned as written, not upper-cased.
const std::string kLowerMd5 = "d41d8cd98f00b204e9800998ecf8427e";

INSTANTIATE_TEST_SUITE_P(
    Manifests, ManifestRead,
    ::testing::Values(
        ReadCase{"CrLf", Repeated(kMd5, 8), std::vector<std::string>(8, kMd5), ""},
        ReadCase{"Empty", "", {}, ""},
        ReadCase{"LineFeedsAloneNoLastEnd", kMd5 + "\n" + kLowerMd5, {kMd5, kLowerMd5}, ""},
        ReadCase{"BlankLinesAtTheEnd", Repeated(kMd5, 2) + "\r\n \r\n\t\r\n\r\n", {kMd5, kMd5}, ""},
        ReadCase{"BlankLinesAfterEight", Repeated(kMd5, 8) + Repeated("", 5),
                 std::vector<std::string>(8, kMd5), ""},
        ReadCase{"OnlyBlankLines", "\r\n\r\n", {}, ""},
        ReadCase{"BlankLineInTheMiddle",
                 kMd5 + "\r\n\r\n" + kMd5 + "\r\n",
                 {},
                 "HASHV.txt, linha 2: não é um hash: \"\""},
        ReadCase{
            "BlanksAround", " " + kMd5 + "\r\n", {}, "HASHV.txt, linha 1: não é um hash: \" " + kMd5 + "\""},
        ReadCase{"NotHexadecimal",
                 kMd5 + "\r\nG" + kMd5.substr(1) + "\r\n",
                 {},
                 "HASHV.txt, linha 2: não é um hash: \"G" + kMd5.substr(1) + "\""},
        ReadCase{"NoAlgorithmsLength",
                 kMd5.substr(1) + "\r\n",
                 {},
                 "HASHV.txt, linha 1: não é um hash: \"" + kMd5.substr(1) + "\""},
        ReadCase{"TwoLengths",
                 kMd5 + "\r\n" + kMd5 + "\r\n" + kSha1 + "\r\n",
                 {},
                 "HASHV.txt, linha 3: hash de 40 caracteres, a linha 1 tem 32"},
        ReadCase{
            "NineLines",
            Repeated(kMd5, 9),
            {},
            "HASHV.txt, linha 9: mais linhas que os 8 arquivos da entrega; o arquivo não foi gravado pelo "
            "Validador"},
        ReadCase{"LongerThanAnyDigest",
                 kMd5 + "\r\n" + std::string(129, 'A') + "\r\n",
                 {},
                 "HASHV.txt, linha 2: não é um hash (mais de 128 caracteres)"},
        // A line of megabytes with no end is refused at its start.
        ReadCase{"HugeLineWithNoEnd",
                 std::string(4 << 20, 'A'),
                 {},
                 "HASHV.txt, linha 1: não é um hash (mais de 128 caracteres)"}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST(ManifestRead, AFileThatIsNotThereIsAnInputOutputError) {
  testsupport::TempDir dir;
  // A missing file raises EInOutError, not a format refusal.
  EXPECT_THROW(validador::LeManifesto(dir.File("HASHV.txt")), validador::EInOutError);
}

#ifndef _WIN32
// (Windows names ignore letter case: there the exact name always finds the file.)
TEST(ManifestFind, TakesTheNameInAnyLetterCaseTheExactOneFirst) {
  testsupport::TempDir dir;
  // With no file present, the exact name is still returned. Once only "hashv.TXT" exists, that
  // file is chosen, and since it is the only candidate nothing is listed as ignored.
  EXPECT_EQ(validador::FindManifest(dir.Path().string()).path, dir.File("HASHV.txt"));
  dir.Write("hashv.TXT", kMd5);
  const validador::StandardFileChoice lower = validador::FindManifest(dir.Path().string());
  EXPECT_EQ(lower.path, dir.File("hashv.TXT"));
  EXPECT_TRUE(lower.ignored.empty());
}
#endif

// The lines an old HASHV.txt holds, as the refusal to shorten it counts them: those that
// hold anything, counted no further than the ninth.
struct CountCase {
  const char* name;
  std::string content;
  std::int64_t lines;
};

class ManifestLineCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(ManifestLineCount, CountsTheLinesThatHoldAnything) {
  testsupport::TempDir dir;
  const std::string path = dir.Write("HASHV.txt", GetParam().content);
  // A missing file gives nullopt rather than 0, which keeps "no old manifest" apart from an empty
  // one.
  EXPECT_EQ(validador::ContaLinhasDoManifesto(path), GetParam().lines);
  EXPECT_EQ(validador::ContaLinhasDoManifesto(dir.File("nenhum.txt")), std::nullopt);
}

// Both a lone LF and CR LF end a line, lines of blanks alone do not count, and 100 lines count as
// 9.
INSTANTIATE_TEST_SUITE_P(Contents, ManifestLineCount,
                         ::testing::Values(CountCase{"CrLf", "AB\r\nCD\r\n", 2},
                                           CountCase{"LoneLineFeedAndALastLineWithNoEnd", "AB\nCD\nEF", 3},
                                           CountCase{"BlankLinesDoNotCount", "AB\r\n\r\n  \r\nCD\r\n", 2},
                                           CountCase{"Empty", "", 0},
                                           CountCase{"PastTheNinthNotCounted", Repeated(kMd5, 100), 9}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
