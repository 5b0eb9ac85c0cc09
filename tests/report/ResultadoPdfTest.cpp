// The result report written as PDF and read back: texts, values, their places on the
// page, the digest lines, a log that runs over several pages, empty values, A4 paper.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <sstream>

#include "branding/Branding.h"
#include "report/ExemploResultado.h"
#include "report/PdfReader.h"
#include "report/Relatorio.h"
#include "support/TempDir.h"

namespace validador {
namespace {

using reporttest::DigestDe;
using reporttest::ExemploResultado;
using reporttest::LogDe;
using reporttest::PdfLines;
using reporttest::PdfWord;
using reporttest::PdfWords;
using reporttest::Utf8;

using Tokens = std::vector<std::string>;

// Where the bands lie on the page (mm from the top-left corner of the paper) for a log
// short enough not to make the detail band grow.
constexpr double kLeftEdge = 5.0;
// The title band starts 10 mm down. The detail band starts 27.6 mm below it, at 37.6 mm, and the
// summary 40.8 mm below that, at 78.4 mm; every expected top below is one of these plus an offset.
constexpr double kTitleTop = 10.0;
constexpr double kDetailTop = kTitleTop + 27.6;
constexpr double kSummaryTop = kDetailTop + 40.8;
// A4 paper is 297 mm tall, so nothing may print below 287 mm.
constexpr double kPageBottom = 297.0 - 10.0;
// Each left, top, right and bottom compared is accepted within this many mm either way.
constexpr double kPositionToleranceMm = 0.6;

// Splits on any run of whitespace, so words compare the same however the PDF reader spaced them.
// Empty or all-blank text gives no words.
Tokens TokensOf(const std::string& text) {
  Tokens tokens;
  std::istringstream stream(text);
  for (std::string token; stream >> token;) tokens.push_back(token);
  return tokens;
}

// Takes `first` by value and appends to that copy, giving first's words followed by second's.
Tokens Joined(Tokens first, const Tokens& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// The line of `lines` whose first words are those of `label`, as words; empty if none.
Tokens LineOf(const std::vector<std::string>& lines, const std::string& label) {
  // Only the first matching line is returned, whole. For example, label "Hash:" against the line
  // "Hash: 0A1B" gives {"Hash:", "0A1B"}, and a bare "Hash:" line gives just {"Hash:"}. An empty
  // label has no words, so it matches the first line.
  const Tokens labelTokens = TokensOf(label);
  for (const std::string& line : lines) {
    const Tokens tokens = TokensOf(line);
    if (tokens.size() >= labelTokens.size() &&
        std::equal(labelTokens.begin(), labelTokens.end(), tokens.begin()))
      return tokens;
  }
  // An empty result tells "no such line" apart from a label printed with no value, which gives the
  // label's own words.
  return {};
}

// Only uppercase hex words of 16 or more characters count. "md5" (lowercase), "2024-000123" (has
// '-') and the 10-digit phone are all rejected.
bool IsDigestWord(const std::string& text) {
  return text.size() >= 16 && text.find_first_not_of("0123456789ABCDEF") == std::string::npos;
}

// Keeps the matching words in the order the reader gave them.
std::vector<PdfWord> DigestWords(const std::vector<PdfWord>& words) {
  std::vector<PdfWord> found;
  std::copy_if(words.begin(), words.end(), std::back_inserter(found),
               [](const PdfWord& word) { return IsDigestWord(word.text); });
  return found;
}

// Returns the first word with exactly this text, or null. The pointer is into `words` and is valid
// only while that vector lives.
const PdfWord* FindWord(const std::vector<PdfWord>& words, const std::string& text) {
  const auto found =
      std::find_if(words.begin(), words.end(), [&](const PdfWord& word) { return word.text == text; });
  return found == words.end() ? nullptr : &*found;
}

// Each test gets its own temporary folder, and Salva writes into it.
class ResultadoPdf : public ::testing::Test {
 protected:
  // Writes the report of `dados` and gives the PDF file's path.
  std::string Salva(const DadosResultado& dados) {
    // Every call writes the same file name. A test that saves twice must read the first PDF before
    // saving again.
    const std::string path = dir_.File("Resultado.pdf");
    QString erro;
    // EXPECT, not ASSERT: a failed save still returns the path, and the message shows the error
    // text.
    EXPECT_TRUE(SalvaRelatorioPdf(dados, QString::fromStdString(path), &erro)) << Utf8(erro);
    // A successful save must also leave the error text empty.
    EXPECT_TRUE(erro.isEmpty());
    return path;
  }

  testsupport::TempDir dir_;
};

TEST_F(ResultadoPdf, PrintsEveryFixedTextWithItsValue) {
  const DadosResultado dados = ExemploResultado();
  const std::vector<std::string> lines = PdfLines(Salva(dados));

  // Each of the four heading lines must print alone on its line, word for word.
  for (int i = 1; i <= 4; ++i)
    EXPECT_EQ(LineOf(lines, Utf8(HeadingLine(i))), TokensOf(Utf8(HeadingLine(i)))) << i;
  EXPECT_EQ(LineOf(lines, "Arquivo gerado"), TokensOf("Arquivo gerado automaticamente."));
  // The example's 7 March 2024, 09:05:03, whatever the locale.
  EXPECT_EQ(LineOf(lines, "Em"), TokensOf("Em 07/03/2024"));
  EXPECT_EQ(LineOf(lines, "Às"), TokensOf("Às 09:05:03"));
  // The value follows the label on the same line; both are split into words, so a value with
  // blanks still compares.
  EXPECT_EQ(LineOf(lines, "Número de referência:"),
            Joined(TokensOf("Número de referência:"), TokensOf(Utf8(dados.numCaso))));
  // The first log line prints as it is, so its line begins with "Verificação".
  EXPECT_EQ(LineOf(lines, "Verificação"), TokensOf(Utf8(dados.linhasLog.first())));
  EXPECT_EQ(LineOf(lines, "Algorítimo:"), TokensOf("Algorítimo: md5"));
  EXPECT_EQ(LineOf(lines, "Hash:"), Joined(TokensOf("Hash:"), TokensOf(Utf8(dados.digest))));
  EXPECT_EQ(LineOf(lines, "Responsável:"),
            Joined(TokensOf("Responsável:"), TokensOf(Utf8(dados.nomeAnalista))));
  EXPECT_EQ(LineOf(lines, "Email:"), Joined(TokensOf("Email:"), TokensOf(Utf8(dados.emailContato))));
  EXPECT_EQ(LineOf(lines, "Telefone:"), Joined(TokensOf("Telefone:"), TokensOf(Utf8(dados.telContato))));
}

struct Placement {
  const char* word;  // first word of the element
  double left, top;  // mm from the paper's top-left corner
};

// Lets gtest name a failing parameter by its word and position instead of dumping the struct's
// bytes.
void PrintTo(const Placement& placement, std::ostream* out) {
  *out << placement.word << " at " << placement.left << ", " << placement.top << " mm";
}

// Runs the fixture's Salva once for each Placement given below.
class ResultadoPlacement : public ResultadoPdf, public ::testing::WithParamInterface<Placement> {};

TEST_P(ResultadoPlacement, PutsTheElementAtItsPosition) {
  const Placement& expected = GetParam();
  const std::vector<PdfWord> words = PdfWords(Salva(ExemploResultado()));
  // The first word with that text; the example fits one page, so there is one occurrence.
  const PdfWord* word = FindWord(words, expected.word);
  ASSERT_NE(word, nullptr) << expected.word;
  EXPECT_EQ(word->page, 1);
  EXPECT_NEAR(word->left, expected.left, kPositionToleranceMm) << expected.word;
  EXPECT_NEAR(word->top, expected.top, kPositionToleranceMm) << expected.word;
}

// Worked values: "Número" is expected at left 6.3 mm, top 37.6 + 20.7 = 58.3 mm, and
// "Responsável:" at 62.3 mm, 78.4 + 27.8 = 106.2 mm. Each value shares its label's top; contact
// values start at 87.0 mm, and the algorithm and digest at 23.7 mm.
INSTANTIATE_TEST_SUITE_P(Elements, ResultadoPlacement,
                         ::testing::Values(Placement{"SERVIÇO", kLeftEdge + 26.0, kTitleTop + 2.6},
                                           Placement{"Coordenação", kLeftEdge + 26.0, kTitleTop + 8.4},
                                           Placement{"Divisão", kLeftEdge + 26.0, kTitleTop + 14.6},
                                           Placement{"Sistema", kLeftEdge + 26.0, kTitleTop + 20.7},
                                           Placement{"Arquivo", kLeftEdge + 1.3, kDetailTop + 1.1},
                                           Placement{"Em", kLeftEdge + 1.3, kDetailTop + 6.4},
                                           Placement{"Às", kLeftEdge + 1.3, kDetailTop + 11.0},
                                           Placement{"Número", kLeftEdge + 1.3, kDetailTop + 20.7},
                                           Placement{"2024-000123", kLeftEdge + 39.9, kDetailTop + 20.7},
                                           Placement{"Verificação", kLeftEdge + 4.9, kDetailTop + 33.5},
                                           Placement{"Algorítimo:", kLeftEdge + 1.3, kSummaryTop + 1.5},
                                           Placement{"md5", kLeftEdge + 18.7, kSummaryTop + 1.5},
                                           Placement{"Hash:", kLeftEdge + 1.3, kSummaryTop + 6.8},
                                           Placement{"Responsável:", kLeftEdge + 57.3, kSummaryTop + 27.8},
                                           Placement{"Maria", kLeftEdge + 82.0, kSummaryTop + 27.8},
                                           Placement{"Email:", kLeftEdge + 57.3, kSummaryTop + 33.1},
                                           Placement{"maria.souza@banco.example", kLeftEdge + 82.0,
                                                     kSummaryTop + 33.1},
                                           Placement{"Telefone:", kLeftEdge + 57.3, kSummaryTop + 37.7},
                                           Placement{"(61)", kLeftEdge + 82.0, kSummaryTop + 37.7}));

// The parameter is the length of the digest the example gets.
class ResultadoHashLines : public ResultadoPdf, public ::testing::WithParamInterface<int> {};

// A digest prints 64 characters on the first hash line and the rest on the second,
// which prints only for digests longer than 64 characters.
TEST_P(ResultadoHashLines, SplitsTheDigestAfter64Characters) {
  DadosResultado dados = ExemploResultado();
  dados.digest = DigestDe(GetParam());
  const std::vector<PdfWord> digestWords = DigestWords(PdfWords(Salva(dados)));

  // With 64 characters there is one line; with 96 there are 64 and then 32; with 128 there are two
  // lines of 64.
  const bool twoLines = dados.digest.size() > 64;
  // ASSERT, because the second word is indexed below.
  ASSERT_EQ(digestWords.size(), twoLines ? 2u : 1u);
  // left(64) on a shorter digest, such as 32 characters, gives the whole digest.
  EXPECT_EQ(digestWords[0].text, Utf8(dados.digest.left(64)));
  EXPECT_NEAR(digestWords[0].left, kLeftEdge + 18.7, kPositionToleranceMm);
  // The first hash line sits at 78.4 + 6.8 = 85.2 mm, on the "Hash:" label's line.
  EXPECT_NEAR(digestWords[0].top, kSummaryTop + 6.8, kPositionToleranceMm);
  if (!twoLines) return;
  EXPECT_EQ(digestWords[1].text, Utf8(dados.digest.mid(64)));
  EXPECT_NEAR(digestWords[1].left, kLeftEdge + 18.7, kPositionToleranceMm);
  // The second hash line is 5.3 mm lower, at 90.5 mm, in the same column.
  EXPECT_NEAR(digestWords[1].top, kSummaryTop + 12.1, kPositionToleranceMm);
}

INSTANTIATE_TEST_SUITE_P(DigestLengths, ResultadoHashLines, ::testing::Values(32, 40, 48, 64, 96, 128));

TEST_F(ResultadoPdf, PrintsNoDigestWhenItIsEmpty) {
  DadosResultado dados = ExemploResultado();
  dados.digest.clear();
  const std::string path = Salva(dados);
  // Only the label's words, so nothing follows "Hash:"; and no word anywhere looks like a digest.
  EXPECT_EQ(LineOf(PdfLines(path), "Hash:"), TokensOf("Hash:"));
  EXPECT_TRUE(DigestWords(PdfWords(path)).empty());
}

TEST_F(ResultadoPdf, PrintsEmptyReferenceAndContactsAsBareLabels) {
  DadosResultado dados = ExemploResultado();
  dados.numCaso.clear();
  dados.nomeAnalista.clear();
  dados.emailContato.clear();
  dados.telContato.clear();
  const std::vector<std::string> lines = PdfLines(Salva(dados));
  // Each cleared value leaves its label alone on its line, with no stray placeholder.
  EXPECT_EQ(LineOf(lines, "Número de referência:"), TokensOf("Número de referência:"));
  EXPECT_EQ(LineOf(lines, "Responsável:"), TokensOf("Responsável:"));
  EXPECT_EQ(LineOf(lines, "Email:"), TokensOf("Email:"));
  EXPECT_EQ(LineOf(lines, "Telefone:"), TokensOf("Telefone:"));
}

// 150 lines of log: the detail band runs over three pages; every line prints once, in
// order, inside the printable area; the summary follows the last line.
TEST_F(ResultadoPdf, ContinuesALongLogOnFurtherPages) {
  DadosResultado dados = ExemploResultado();
  dados.linhasLog = LogDe(150);
  const std::string path = Salva(dados);
  // 150 lines fill three A4 pages.
  EXPECT_EQ(reporttest::ReadPdfInfo(path).pages, 3);

  std::vector<std::string> expected;
  for (const QString& line : dados.linhasLog) expected.push_back(Utf8(line));
  std::vector<std::string> logLines;
  const std::vector<std::string> lines = PdfLines(path);
  for (const std::string& line : lines) {
    // rfind at position 0 tests "starts with". Comparing the two vectors checks that every log
    // line prints exactly once and in order.
    if (line.rfind("Linha ", 0) == 0) logLines.push_back(line);
  }
  EXPECT_EQ(logLines, expected);

  // Lines come in page order, so a lower iterator means earlier in the document. A last line that
  // is missing gives end(), which fails the check below.
  const auto lastLog = std::find(lines.begin(), lines.end(), expected.back());
  const auto summary = std::find_if(
      lines.begin(), lines.end(), [](const std::string& line) { return line.rfind("Algorítimo:", 0) == 0; });
  ASSERT_NE(summary, lines.end());
  EXPECT_LT(lastLog, summary);

  const std::vector<PdfWord> words = PdfWords(path);
  for (const PdfWord& word : words) {
    // Every word on every page lies between 9.4 mm and 287.6 mm from the top of its page.
    EXPECT_GE(word.top, kTitleTop - kPositionToleranceMm) << word.text << " p" << word.page;
    EXPECT_LE(word.bottom, kPageBottom + kPositionToleranceMm) << word.text << " p" << word.page;
  }
  // The summary follows the log onto the last page.
  EXPECT_EQ(FindWord(words, "Algorítimo:")->page, 3);
  // The title's first word prints once, so the title band is not repeated on later pages.
  EXPECT_EQ(
      std::count_if(words.begin(), words.end(), [](const PdfWord& word) { return word.text == "SERVIÇO"; }),
      1);
}

// Every page names the case it reports and its place among the pages, at its foot; the
// tally of the check prints under the digest.
TEST_F(ResultadoPdf, EveryPageCarriesTheCaseAndItsNumber) {
  DadosResultado dados = ExemploResultado();
  // 80 log lines give exactly two pages.
  dados.linhasLog = LogDe(80);
  dados.apuracao = QStringLiteral("8 arquivos: 1 sem erro, 7 com erro");
  const std::string path = Salva(dados);
  const std::vector<std::string> pages = reporttest::PdfPageTexts(path);
  ASSERT_EQ(pages.size(), 2u);
  for (std::size_t page = 0; page < pages.size(); ++page) {
    const Tokens tokens = TokensOf(pages[page]);
    // Expected foot, as words: "Número de referência: <case> Página 1 de 2". std::search needs
    // these words in a row somewhere in the page's text.
    const Tokens footer = Joined(TokensOf("Número de referência: " + Utf8(dados.numCaso)),
                                 TokensOf("Página " + std::to_string(page + 1) + " de 2"));
    EXPECT_NE(std::search(tokens.begin(), tokens.end(), footer.begin(), footer.end()), tokens.end())
        << "page " << page + 1 << ":\n"
        << pages[page];
  }
  const std::vector<std::string> lines = PdfLines(path);
  // The tally prints after "Verificação:" on one line, with its commas kept.
  EXPECT_EQ(LineOf(lines, "Verificação:"), TokensOf("Verificação: 8 arquivos: 1 sem erro, 7 com erro"));
  const std::vector<PdfWord> words = PdfWords(path);
  const PdfWord* tally = FindWord(words, "Verificação:");
  const PdfWord* digest = FindWord(words, Utf8(dados.digest));
  ASSERT_NE(tally, nullptr);
  ASSERT_NE(digest, nullptr);
  // The tally falls on the second page and more than 3 mm below the digest's top.
  EXPECT_EQ(tally->page, 2);
  EXPECT_GT(tally->top, digest->top + 3.0);
  // The foot lies under every band, inside the printable area.
  for (const PdfWord& word : words) {
    if (word.text != "Página") continue;
    // Each "Página" word starts below 280.4 mm and ends by 287.6 mm.
    EXPECT_GT(word.top, kPageBottom - 6.0 - kPositionToleranceMm);
    EXPECT_LE(word.bottom, kPageBottom + kPositionToleranceMm);
  }
}

// A log the user changed after the check prints as shown, and the report says so.
TEST_F(ResultadoPdf, SaysWhenTheLogWasChangedByHand) {
  const std::string note = "Atenção: o log acima foi alterado à mão depois da verificação.";
  DadosResultado dados = ExemploResultado();
  // Without the flag there is no "Atenção:" line. This PDF is read before the second save
  // overwrites the same file.
  EXPECT_TRUE(LineOf(PdfLines(Salva(dados)), "Atenção:").empty());
  dados.logAlteradoAMao = true;
  // With the flag, the whole note prints on one line.
  EXPECT_EQ(LineOf(PdfLines(Salva(dados)), "Atenção:"), TokensOf(note));
}

// A log line wider than the column wraps at a blank: no word is lost or cut.
TEST_F(ResultadoPdf, WrapsALogLineWiderThanTheColumn) {
  DadosResultado dados = ExemploResultado();
  QString longLine;
  // Builds "campo1 campo2 … campo40 " and trims the last blank; the words are distinct, so each
  // can be found alone.
  for (int i = 1; i <= 40; ++i) longLine += QStringLiteral("campo%1 ").arg(i);
  // The second line checks that the wrapped line pushes the next log line down.
  dados.linhasLog = {longLine.trimmed(), QStringLiteral("depois")};
  const std::vector<PdfWord> words = PdfWords(Salva(dados));

  double lastTop = 0;
  for (int i = 1; i <= 40; ++i) {
    const PdfWord* word = FindWord(words, "campo" + std::to_string(i));
    ASSERT_NE(word, nullptr) << i;
    // The log column starts 4.9 mm in from the edge and is 197.3 mm wide, so no word may end past
    // 207.2 + 0.6 mm.
    EXPECT_LE(word->right, kLeftEdge + 4.9 + 197.3 + kPositionToleranceMm) << i;
    lastTop = word->top;
  }
  // More than 3 mm between the first and last word means the line wrapped at least once.
  EXPECT_GT(lastTop, FindWord(words, "campo1")->top + 3.0);
  // The following log line starts below the wrapped one's last part.
  EXPECT_GT(FindWord(words, "depois")->top, lastTop + 3.0);
}

TEST_F(ResultadoPdf, IsOnA4PortraitPaper) {
  const reporttest::PdfInfo info = reporttest::ReadPdfInfo(Salva(ExemploResultado()));
  EXPECT_EQ(info.pages, 1);
  // A4 in points is 210 mm × 72 / 25.4 = 595.28 by 297 mm → 841.89, so the page is portrait and
  // not landscape.
  EXPECT_NEAR(info.widthPoints, 595.28, 0.5);
  EXPECT_NEAR(info.heightPoints, 841.89, 0.5);
}

TEST_F(ResultadoPdf, ReportsAFileThatCannotBeWritten) {
  // The subfolder is never created, so the file cannot be opened for writing.
  const QString path = QString::fromStdString(dir_.File("missing-folder/Resultado.pdf"));
  QString erro;
  EXPECT_FALSE(SalvaRelatorioPdf(ExemploResultado(), path, &erro));
  // The error must name the path the user chose.
  EXPECT_TRUE(erro.contains(path)) << Utf8(erro);
  // A failed save leaves no file behind.
  EXPECT_FALSE(QFileInfo::exists(path));
}

}  // namespace
}  // namespace validador
