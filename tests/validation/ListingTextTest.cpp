// The error listing as JSON Lines and as CSV: keys and columns in order, nulls, escapes,
// quoting, the byte-order mark, cut values, Windows-1252 turned into UTF-8.

#include <gtest/gtest.h>

#include "validation/listing/ListingText.h"

namespace validador {
namespace {

// The rows hold a whole-file row, a field row whose value has the separator, quotes, CR LF, a
// backslash, control byte 0x01 and a Windows-1252 byte, and a 250-byte value. The line counts are
// set on the FileListing after the rows, and the JSON summary line reads them.
ErrorListing Sample() {
  ErrorListing listing(0);
  FileListing& file = listing.BeginFile("E_EXTRATO_BANCARIO.txt");
  ListingRow whole;
  whole.regra = Regra::Arquivo;
  whole.mensagem = "Arquivo Vazio: E_extrato_bancario";
  listing.Add(whole);
  ListingRow field;
  field.linha = 12;
  field.regra = Regra::Campo;
  field.coluna = 7;
  field.campo = "descricao_historico";
  field.mensagem =
      "Espa\xE7os no in\xED"
      "cio / final do campo  descricao_historico";
  GuardaValor(field, " a;b \"c\"\r\nd\\\x01\xE7");
  listing.Add(field);
  ListingRow cut;
  cut.linha = 13;
  cut.regra = Regra::Campo;
  cut.coluna = 4;
  cut.campo = "num_conta";
  cut.mensagem = "m";
  // 250 nines come back in both formats as 200 nines followed by the UTF-8 ellipsis E2 80 A6.
  GuardaValor(cut, std::string(250, '9'));
  listing.Add(cut);
  file.linhas = 20;
  file.linhasComErro = 2;
  return listing;
}

TEST(ListingText, JsonLinesHasOneObjectALineWithItsKeysInOrder) {
  const std::string text = ListingAsJsonLines(Sample());
  const std::string cutValue = std::string(200, '9') + "\xE2\x80\xA6";
  EXPECT_EQ(text,
            "{\"arquivo\":\"E_EXTRATO_BANCARIO.txt\",\"linha\":null,\"regra\":\"arquivo\",\"coluna\":null,"
            "\"campo\":null,\"mensagem\":\"Arquivo Vazio: E_extrato_bancario\",\"valor\":null,"
            "\"esperado\":null,\"encontrado\":null}\n"
            "{\"arquivo\":\"E_EXTRATO_BANCARIO.txt\",\"linha\":12,\"regra\":\"campo\",\"coluna\":7,"
            "\"campo\":\"descricao_historico\",\"mensagem\":\"Espaços no início / final do campo  "
            "descricao_historico\",\"valor\":\" a;b \\\"c\\\"\\r\\nd\\\\\\u0001ç\","
            "\"esperado\":null,\"encontrado\":null}\n"
            "{\"arquivo\":\"E_EXTRATO_BANCARIO.txt\",\"linha\":13,\"regra\":\"campo\",\"coluna\":4,"
            "\"campo\":\"num_conta\",\"mensagem\":\"m\",\"valor\":\"" +
                cutValue +
                "\","
                "\"esperado\":null,\"encontrado\":null}\n"
                "{\"arquivo\":\"E_EXTRATO_BANCARIO.txt\",\"linha\":null,\"regra\":\"resumo\",\"coluna\":null,"
                "\"campo\":null,\"mensagem\":null,\"valor\":null,\"esperado\":null,\"encontrado\":null,"
                "\"linhas\":20,\"linhas_com_erro\":2,"
                "\"erros\":3,\"listados\":3}\n");
}

TEST(ListingText, CsvOpensInASpreadsheetSetToPortuguese) {
  const std::string text = ListingAsCsv(Sample());
  // The output begins with the UTF-8 byte-order mark, separates fields with ';' and ends rows with
  // CR LF. Null fields are left empty. A value holding the separator, a quote or CR LF is quoted
  // with its quotes doubled and the CR LF kept inside. A backslash is doubled, and 0x01 is written
  // as \x01.
  EXPECT_EQ(text,
            "\xEF\xBB\xBF"
            "arquivo;linha;regra;coluna;campo;mensagem;valor;esperado;encontrado\r\n"
            "E_EXTRATO_BANCARIO.txt;;arquivo;;;Arquivo Vazio: E_extrato_bancario;;;\r\n"
            "E_EXTRATO_BANCARIO.txt;12;campo;7;descricao_historico;Espaços no início / final do campo  "
            "descricao_historico;\" a;b \"\"c\"\"\r\nd\\\\x01ç\";;\r\n"
            "E_EXTRATO_BANCARIO.txt;13;campo;4;num_conta;m;" +
                std::string(200, '9') + "\xE2\x80\xA6;;\r\n");
}

struct CsvValueCase {
  const char* name;
  std::string value;     // Windows-1252, as the row keeps it
  std::string csvField;  // the field as the CSV writes it
};

class CsvValue : public ::testing::TestWithParam<CsvValueCase> {};

// One field row with the value, and the message standing where a formula could too.
std::string CsvOfValue(const std::string& value, const std::string& mensagem = "m") {
  ErrorListing listing(0);
  listing.BeginFile("E_EXTRATO_BANCARIO.txt");
  ListingRow row;
  row.linha = 2;
  row.regra = Regra::Campo;
  row.coluna = 10;
  row.campo = "valor_lancamento";
  row.mensagem = mensagem;
  GuardaValor(row, value);
  listing.Add(row);
  const std::string text = ListingAsCsv(listing);
  const std::string lead = "E_EXTRATO_BANCARIO.txt;2;campo;10;valor_lancamento;";
  const std::size_t start = text.find(lead);
  // When the lead is not found, the whole text is returned so that the failed comparison shows it.
  return start == std::string::npos ? text : text.substr(start + lead.size());
}

TEST_P(CsvValue, ShowsInASpreadsheetAsTheTextItIs) {
  // A row that is neither a count nor a field-count row leaves esperado and encontrado empty,
  // hence the two trailing separators.
  EXPECT_EQ(CsvOfValue(GetParam().value), "m;" + GetParam().csvField + ";;\r\n");
}

// A value starting with = + - @ or a tab gets a leading apostrophe. A leading CR gets the
// apostrophe and is quoted as well. Formula characters elsewhere, or after a blank, are left
// alone. NUL becomes \0, other control bytes \xNN in upper-case hex, and Windows-1252 letters
// become UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Values, CsvValue,
    ::testing::Values(CsvValueCase{"Equals", "=1+1", "'=1+1"}, CsvValueCase{"Plus", "+55", "'+55"},
                      CsvValueCase{"Minus", "-3", "'-3"}, CsvValueCase{"At", "@SUM(A1)", "'@SUM(A1)"},
                      CsvValueCase{"LeadingTab", "\tx", "'\tx"},
                      CsvValueCase{"LeadingCarriageReturn", "\rx", "\"'\rx\""},
                      CsvValueCase{"FormulaWithSeparator", "=A1;\"b\"", "\"'=A1;\"\"b\"\"\""},
                      CsvValueCase{"FormulaCharacterInside", "1=1-2+3@", "1=1-2+3@"},
                      CsvValueCase{"LeadingBlankThenFormula", " =1", " =1"},
                      CsvValueCase{"Nul",
                                   std::string("1\0"
                                               "2",
                                               3),
                                   "1\\02"},
                      CsvValueCase{"LeadingNul", std::string("\0=", 2), "\\0="},
                      CsvValueCase{"Escape", "\x1B[2J", "\\x1B[2J"},
                      CsvValueCase{"OtherControls", "a\x01\x1F\x7F", "a\\x01\\x1F\\x7F"},
                      CsvValueCase{"Plain", "12.345,67", "12.345,67"},
                      CsvValueCase{"Accented", "a\xE7\xE3o", "ação"}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST(ListingText, EveryCsvFieldIsGuardedNotOnlyTheValue) {
  // The message gets the same treatment as a value: a leading '-' gains the apostrophe and ESC
  // becomes \x1B.
  EXPECT_EQ(CsvOfValue("v", "-m\x1B"), "'-m\\x1B;v;;\r\n");
}

TEST(ListingText, JsonLinesKeepTheRawValue) {
  ErrorListing listing(0);
  listing.BeginFile("E.txt");
  ListingRow row;
  row.regra = Regra::Campo;
  row.mensagem = "=m";
  GuardaValor(row, "=1+1");
  listing.Add(row);
  const std::string text = ListingAsJsonLines(listing);
  // JSON Lines writes "=m" and "=1+1" with no apostrophe.
  EXPECT_NE(text.find("\"mensagem\":\"=m\",\"valor\":\"=1+1\","), std::string::npos) << text;
}

// A count row and a field-count row carry what was declared and what was found (0 is a
// number like any other); the other rows leave both empty.
TEST(ListingText, CountRowsCarryTheirNumbers) {
  ErrorListing listing(0);
  listing.BeginFile("C_CADASTRO_CONTAS.txt");
  ListingRow count;
  count.mensagem = "m";
  count.esperado = 3;
  count.encontrado = 0;
  listing.Add(count);
  ListingRow fields;
  fields.linha = 5;
  fields.regra = Regra::Campos;
  fields.mensagem = "n";
  fields.esperado = 8;
  fields.encontrado = 40;
  listing.Add(fields);
  // The count row never sets regra, yet it is written as "arquivo", the default. A zero encontrado
  // is written as 0, not left empty, and the field-count row has no column or field.
  EXPECT_EQ(ListingAsCsv(listing),
            "\xEF\xBB\xBF"
            "arquivo;linha;regra;coluna;campo;mensagem;valor;esperado;encontrado\r\n"
            "C_CADASTRO_CONTAS.txt;;arquivo;;;m;;3;0\r\n"
            "C_CADASTRO_CONTAS.txt;5;campos;;;n;;8;40\r\n");
  const std::string jsonl = ListingAsJsonLines(listing);
  EXPECT_NE(jsonl.find("\"mensagem\":\"m\",\"valor\":null,\"esperado\":3,\"encontrado\":0}\n"),
            std::string::npos)
      << jsonl;
  EXPECT_NE(jsonl.find("\"mensagem\":\"n\",\"valor\":null,\"esperado\":8,\"encontrado\":40}\n"),
            std::string::npos)
      << jsonl;
}

// Only the extension decides, whatever its letter case: .jsonl, .csv and .xlsx are taken. .json,
// .xls, .txt and a bare "csv" with no dot give nullopt.
TEST(ListingText, TheFormatFollowsTheFileName) {
  EXPECT_EQ(ListingFormatOf("erros.jsonl"), ListingFormat::JsonLines);
  EXPECT_EQ(ListingFormatOf("/tmp/Erros.CSV"), ListingFormat::Csv);
  EXPECT_EQ(ListingFormatOf("/tmp/Erros.Xlsx"), ListingFormat::Workbook);
  EXPECT_EQ(ListingFormatOf("erros.json"), std::nullopt);
  EXPECT_EQ(ListingFormatOf("erros.xls"), std::nullopt);
  EXPECT_EQ(ListingFormatOf("erros.txt"), std::nullopt);
  EXPECT_EQ(ListingFormatOf("csv"), std::nullopt);
}

TEST(ListingText, AFileNameThatIsNotUtf8IsStillValidJson) {
  ErrorListing listing(0);
  listing.BeginFile("A_\xE7.txt");
  // The byte 0xE7 in the file name is not valid UTF-8, and it comes out as U+FFFD (EF BF BD).
  const std::string expected = "{\"arquivo\":\"A_\xEF\xBF\xBD.txt\",";
  EXPECT_EQ(ListingAsJsonLines(listing).substr(0, expected.size()), expected);
}

}  // namespace
}  // namespace validador
