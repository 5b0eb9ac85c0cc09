// The error listing as a workbook, read back as a spreadsheet reads it: each cell holds
// the text it was given ("_xHHHH_" in a value is not read as a character, NUL shows as
// "\0"), a text longer than a cell holds is cut and counted, rows past a sheet go on to
// the next "Erros" sheet, the same rows come from memory and from the work files, and a
// workbook that cannot be written leaves the old file and nothing else.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/Cp1252.h"
#include "base/Errors.h"
#include "support/TempDir.h"
#include "support/WorkbookReader.h"
#include "validation/listing/ListingFile.h"
#include "validation/listing/ListingSpool.h"
#include "validation/listing/WorkbookCell.h"

namespace validador {
namespace {

using testsupport::NamesIn;
using testsupport::ReadAll;
using testsupport::ReadWorkbook;
using testsupport::TempDir;
using testsupport::TextsOf;

// The nine columns every "Erros" sheet starts with. Their count also tells TextsOf how many cells
// to read from each row of those sheets.
const std::vector<std::string> kHeader = {"arquivo",  "linha", "regra",    "coluna",    "campo",
                                          "mensagem", "valor", "esperado", "encontrado"};

// The folder is the one value a test may change. LongTextsAreCutAndCountedAndNamesEscaped passes
// an escape-like folder and reads it back from the Entrega sheet.
ListingDelivery SomeDelivery(std::string pasta = "/entregas/x") {
  return {std::move(pasta), "2024.001", "001", "md5", "01/02/2024 03:04:05", "2007.1"};
}

// Every row from here is a field row at column 10, so the coluna, campo and valor cells are always
// filled. The value goes in through GuardaValor, as the listing stores values.
ListingRow FieldRow(std::int64_t line, const std::string& valueCp1252) {
  ListingRow row;
  row.linha = line;
  row.regra = Regra::Campo;
  row.coluna = 10;
  row.campo = "valor_lancamento";
  row.mensagem = "m";
  GuardaValor(row, valueCp1252);
  return row;
}

// What a spreadsheet shows of a field row's cells (the CSV's columns).
std::vector<std::string> Shown(const std::string& arquivo, const ListingRow& row) {
  // An absent expected or found number is an empty cell here, not the "-" of the verdict text.
  const auto number = [](const std::optional<std::int64_t>& n) {
    return n ? std::to_string(*n) : std::string();
  };
  // Only field rows fill coluna, campo and valor, and a linha of 0 shows as an empty cell. Other
  // rows leave those cells blank.
  const bool isField = row.regra == Regra::Campo;
  return {arquivo,
          row.linha != 0 ? std::to_string(row.linha) : std::string(),
          std::string(NomeDaRegra(row.regra)),
          isField ? std::to_string(row.coluna) : std::string(),
          isField ? Cp1252ToUtf8(row.campo) : std::string(),
          Cp1252ToUtf8(row.mensagem),
          isField ? ListingValueText(row) : std::string(),
          number(row.esperado),
          number(row.encontrado)};
}

// Skips every workbook test when the library is missing. TearDown puts the sheet size back to 0
// after each test, so the small sizes WorkbookSheets sets do not carry over into later tests.
class WorkbookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!WorkbookAvailable()) GTEST_SKIP() << "built without libxlsxwriter";
  }
  void TearDown() override { SetSheetRowsForTests(0); }

  // A listing of one file with `rows` kept in memory.
  static ErrorListing InMemory(const std::string& arquivo, const std::vector<ListingRow>& rows) {
    ErrorListing listing(0);
    listing.BeginFile(arquivo);
    for (const ListingRow& row : rows) listing.AddLineRow(row);
    // The line count is set on the current file after its rows are added and before EndFile closes
    // that file.
    listing.Current().linhas = static_cast<std::int64_t>(rows.size());
    listing.EndFile();
    return listing;
  }

  TempDir dir;
};

// ---- cell texts: what a spreadsheet reads back is what the listing holds ----

struct CellCase {
  const char* name;
  std::string valueCp1252;  // as the delivery's field holds it
  std::string shown;        // as the spreadsheet shows the cell (UTF-8)
};

class WorkbookCellShown : public WorkbookTest, public ::testing::WithParamInterface<CellCase> {};

// One file with one row gives the sheets Erros, Resumo and Entrega. On the first sheet, row 0 is
// the header and column 6 of row 1 is the value.
TEST_P(WorkbookCellShown, AsTheListingHoldsIt) {
  const std::string path = dir.File("erros.xlsx");
  WriteListingFile(path, ListingFormat::Workbook,
                   InMemory("E_EXTRATO_BANCARIO.txt", {FieldRow(2, GetParam().valueCp1252)}), SomeDelivery());
  const testsupport::Workbook book = ReadWorkbook(path);
  EXPECT_EQ(book.faults, std::vector<std::string>{});
  ASSERT_EQ(book.sheets.size(), 3u);
  const auto rows = TextsOf(book.sheets[0], kHeader.size());
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1][6], GetParam().shown);
}

// Each value must come back byte for byte as given: escape-like "_xHHHH_" text, formulas and XML
// specials are not read as what they look like. The only changes are that NUL shows as the two
// characters backslash and zero, and CP1252 accents become UTF-8 (E7 becomes ç).
INSTANTIATE_TEST_SUITE_P(
    Values, WorkbookCellShown,
    ::testing::Values(CellCase{"Plain", "12.345,67", "12.345,67"},
                      CellCase{"AnEscapeOfAComma", "1500_x002C_00", "1500_x002C_00"},
                      CellCase{"AnEscapeInCapitals", "_X00E7_", "_X00E7_"},
                      CellCase{"TwoEscapesInARow", "_x0041__x0042_", "_x0041__x0042_"},
                      CellCase{"AnEscapeOfAnUnderscore", "_x005F_x0041_", "_x005F_x0041_"},
                      CellCase{"NotAnEscape", "_x12G4_ _x123_", "_x12G4_ _x123_"},
                      CellCase{"Nul",
                               std::string("1\0"
                                           "2",
                                           3),
                               "1\\02"},
                      CellCase{"ControlCharacters",
                               "a\x01\x1B\x1F"
                               "b\rc",
                               "a\x01\x1B\x1F"
                               "b\rc"},
                      // The escape of a control character would end what comes before it.
                      CellCase{"AnEscapesStartBeforeAControlCharacter", "_x005F\x02", "_x005F\x02"},
                      CellCase{"AnEscapesStartBeforeACarriageReturn", "1_x002C\r", "1_x002C\r"},
                      CellCase{"Formula", "=1+1", "=1+1"},
                      CellCase{"XmlSpecials", "<a href=\"x\">&amp;</a>", "<a href=\"x\">&amp;</a>"},
                      CellCase{"LeadingAndTrailingBlanks", "  x  ", "  x  "},
                      CellCase{"Accented", "a\xE7\xE3o", "ação"}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

struct CellTextCase {
  const char* name;
  std::string utf8;
  std::string cell;
  bool cut;
};

class CellText : public ::testing::TestWithParam<CellTextCase> {};

// CellTextOf escapes the text first and then cuts it. Whatever the input, the result must be at
// most kCellCharacters characters.
TEST_P(CellText, IsEscapedAndCutToWhatACellHolds) {
  const validador::CellText cell = CellTextOf(GetParam().utf8);
  EXPECT_EQ(cell.text, GetParam().cell);
  EXPECT_EQ(cell.cut, GetParam().cut);
  EXPECT_LE(Utf8Characters(cell.text), kCellCharacters);
}

// The UTF-8 bytes of the horizontal ellipsis, and of ç.
const std::string kEllipsis = "\xE2\x80\xA6";
const std::string kCedilla = "\xC3\xA7";

// Expected results: a literal "_x0041_" gets its underscore escaped as "_x005F_". \x01 and \r
// become escapes, while tab and newline stay as they are. kCellCharacters+1 letters become
// kCellCharacters-1 letters plus the ellipsis, exactly a full cell.
INSTANTIATE_TEST_SUITE_P(
    Texts, CellText,
    ::testing::Values(
        CellTextCase{"Empty", "", "", false}, CellTextCase{"Escape", "a_x0041_", "a_x005F_x0041_", false},
        CellTextCase{"NonCharacters", "\xEF\xBF\xBE\xEF\xBF\xBF", "_xFFFE__xFFFF_", false},
        CellTextCase{"ControlCharacters", "a\x01\r\tb\n", "a_x0001__x000D_\tb\n", false},
        CellTextCase{"AnEscapesStartBeforeAControlCharacter", "_x005F\x02", "_x005F_x005F_x0002_", false},
        CellTextCase{"AnUnderscoreBeforeAnEscapedOne", "__x0041_", "__x005F_x0041_", false},
        CellTextCase{"AsLongAsACell", std::string(kCellCharacters, 'a'), std::string(kCellCharacters, 'a'),
                     false},
        CellTextCase{"OneCharacterTooLong", std::string(kCellCharacters + 1, 'a'),
                     std::string(kCellCharacters - 1, 'a') + kEllipsis, true},
        [] {
          std::string text;
          for (std::size_t i = 0; i < kCellCharacters; ++i) text += kCedilla;
          // Each ç is two bytes, so 2*(kCellCharacters-1) bytes keep kCellCharacters-1 whole
          // characters. The cut falls between characters, never inside one.
          return CellTextCase{"LongInTwoByteCharacters", text + kCedilla,
                              text.substr(0, 2 * (kCellCharacters - 1)) + kEllipsis, true};
        }(),
        // An escape that would not fit whole is left out whole, not cut in the middle.
        CellTextCase{"EscapeAtTheLimit", std::string(kCellCharacters - 4, 'a') + "_x0041_",
                     std::string(kCellCharacters - 4, 'a') + kEllipsis, true},
        CellTextCase{"NulsDoubleTheLength", std::string(kCellCharacters / 2 + 1, '\0'),
                     [] {
                       // Each NUL shows as two characters, so kCellCharacters/2+1 NULs need
                       // kCellCharacters+2. With a limit of 10, for example, 6 NULs need 12
                       // characters, and 4 pairs plus the ellipsis give 9. A pair is never split.
                       std::string shown;
                       for (std::size_t i = 0; i < (kCellCharacters - 1) / 2; ++i) shown += "\\0";
                       return shown + kEllipsis;
                     }(),
                     true}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// A cell's text is cut in the workbook and counted; the file's names are escaped too.
TEST_F(WorkbookTest, LongTextsAreCutAndCountedAndNamesEscaped) {
  // A message ten characters over the limit is the only cut cell, so cutCells must be 1.
  ListingRow row = FieldRow(3, "v");
  row.mensagem = std::string(kCellCharacters + 10, 'm');
  const std::string path = dir.File("erros.xlsx");
  const ListingWritten written = WriteListingFile(
      path, ListingFormat::Workbook, InMemory("E_x0041_.txt", {row}), SomeDelivery("/p/_x0042_"));
  EXPECT_EQ(written.workbook.cutCells, 1);
  const testsupport::Workbook book = ReadWorkbook(path);
  const auto rows = TextsOf(book.sheets[0], kHeader.size());
  // The file name and the folder are escape-like too, and they must read back as written on Erros,
  // Resumo and Entrega.
  EXPECT_EQ(rows[1][0], "E_x0041_.txt");
  EXPECT_EQ(rows[1][5], std::string(kCellCharacters - 1, 'm') + kEllipsis);
  EXPECT_EQ(TextsOf(book.sheets[1], 5)[1][0], "E_x0041_.txt");  // Resumo
  EXPECT_EQ(TextsOf(book.sheets[2], 2)[1][1], "/p/_x0042_");    // Entrega
}

// ---- rows past a sheet ----

struct SheetsCase {
  const char* name;
  std::int64_t sheetRows;
  std::vector<int> rowsOfFiles;  // rows of each file, in order
  std::vector<std::string> sheets;
};

class WorkbookSheets : public WorkbookTest, public ::testing::WithParamInterface<SheetsCase> {};

TEST_P(WorkbookSheets, GoOnToTheNextErrosSheetWithItsHeader) {
  const SheetsCase& c = GetParam();
  // Later Erros sheets follow once this many data rows are on a sheet. TearDown resets it.
  SetSheetRowsForTests(c.sheetRows);
  ErrorListing listing(0);
  std::vector<std::vector<std::string>> expected;
  for (std::size_t f = 0; f < c.rowsOfFiles.size(); ++f) {
    const std::string arquivo = "ARQUIVO_" + std::to_string(f) + ".txt";
    listing.BeginFile(arquivo);
    for (int r = 1; r <= c.rowsOfFiles[f]; ++r) {
      listing.AddLineRow(FieldRow(r, std::to_string(r)));
      // Expected rows are collected in the order they were added, across all files. Joining every
      // Erros sheet's rows must give back exactly this list.
      expected.push_back(Shown(arquivo, FieldRow(r, std::to_string(r))));
    }
    listing.EndFile();
  }
  const std::string path = dir.File("erros.xlsx");
  const ListingWritten written = WriteListingFile(path, ListingFormat::Workbook, listing, SomeDelivery());
  const testsupport::Workbook book = ReadWorkbook(path);
  std::vector<std::string> names;
  std::vector<std::vector<std::string>> rows;
  for (const testsupport::WorkbookSheet& sheet : book.sheets) {
    names.push_back(sheet.name);
    // Resumo and Entrega are named but skipped here, because only sheets whose names start with
    // "Erros" hold listing rows.
    if (sheet.name.rfind("Erros", 0) != 0) continue;
    auto texts = TextsOf(sheet, kHeader.size());
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), kHeader) << sheet.name;
    EXPECT_LE(static_cast<std::int64_t>(texts.size()) - 1, c.sheetRows);
    // The filter must span the header and this sheet's own rows. For example, 3 data rows give
    // A1:I4.
    EXPECT_NE(sheet.xml.find("<autoFilter ref=\"A1:I" + std::to_string(texts.size()) + "\"/>"),
              std::string::npos)
        << sheet.name;
    rows.insert(rows.end(), texts.begin() + 1, texts.end());
  }
  EXPECT_EQ(names, c.sheets);
  EXPECT_EQ(rows, expected);
  // Every sheet except Resumo and Entrega counts as an Erros sheet.
  EXPECT_EQ(written.workbook.errosSheets, static_cast<std::int64_t>(c.sheets.size()) - 2);
  // Resumo's "listados" counts every row of the file, on whichever sheet it went.
  const auto resumo = TextsOf(book.sheets[book.sheets.size() - 2], 5);
  for (std::size_t f = 0; f < c.rowsOfFiles.size(); ++f)
    EXPECT_EQ(resumo[f + 1][4], std::to_string(c.rowsOfFiles[f]));
}

// With 3 rows per sheet, the 1+7 rows of AFileAcrossThreeSheets fill sheets of 3, 3 and 2. Its
// empty third file adds none. With no rows at all, one Erros sheet still holds the header.
INSTANTIATE_TEST_SUITE_P(
    Rows, WorkbookSheets,
    ::testing::Values(SheetsCase{"FitOnOneSheet", 5, {2, 3}, {"Erros", "Resumo", "Entrega"}},
                      SheetsCase{"OneRowPastASheet", 5, {6}, {"Erros", "Erros 2", "Resumo", "Entrega"}},
                      SheetsCase{"AFileAcrossThreeSheets",
                                 3,
                                 {1, 7, 0},
                                 {"Erros", "Erros 2", "Erros 3", "Resumo", "Entrega"}},
                      SheetsCase{"NoRowsAtAll", 3, {0, 0}, {"Erros", "Resumo", "Entrega"}}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// ---- the same rows from memory and from the work files ----

// The work files' rows with a cap: those about the whole file first, then the lines' rows
// the cap leaves room for, as the listing held in memory has them.
TEST_F(WorkbookTest, RowsFromTheWorkFilesAreThoseOfTheListingInMemory) {
  const auto fill = [](ErrorListing& listing) {
    listing.BeginFile("A_CADASTRO_AGENCIAS.txt");
    // Forty line rows whose values look like escapes, then one row about the whole file, added
    // last.
    for (int r = 1; r <= 40; ++r) listing.AddLineRow(FieldRow(r, "_x0041_" + std::to_string(r)));
    ListingRow count;
    count.mensagem =
        "Arquivo: A_cadastro_agencia. O n\xBA de linhas do arquivo difere do arquivo I_identifica_dados";
    count.esperado = 39;
    count.encontrado = 40;
    listing.Add(count);
    listing.Current().linhas = 40;
    listing.EndFile();
  };
  // Both listings have a cap of 25, and the spool is given the same cap.
  ErrorListing inMemory(25);
  fill(inMemory);
  ErrorListing spooled(25);
  spooled.SpoolTo(
      std::make_shared<ListingSpool>(ListingFormat::Workbook, dir.Path().string(), "erros.xlsx", 25));
  fill(spooled);
  WriteListingFile(dir.File("memoria.xlsx"), ListingFormat::Workbook, inMemory, SomeDelivery());
  WriteListingFile(dir.File("disco.xlsx"), ListingFormat::Workbook, spooled, SomeDelivery());
  const auto fromMemory = ReadWorkbook(dir.File("memoria.xlsx"));
  const auto fromDisk = ReadWorkbook(dir.File("disco.xlsx"));
  const auto rows = TextsOf(fromDisk.sheets[0], kHeader.size());
  EXPECT_EQ(rows, TextsOf(fromMemory.sheets[0], kHeader.size()));
  ASSERT_EQ(rows.size(), 26u);  // the header and 25 rows
  EXPECT_EQ(rows[1][7], "39");
  EXPECT_EQ(rows[1][8], "40");
  EXPECT_EQ(rows[2][6], "_x0041_1");
  // The Resumo sheets must match as well.
  EXPECT_EQ(TextsOf(fromDisk.sheets[1], 5), TextsOf(fromMemory.sheets[1], 5));
}

// ---- faults ----

TEST_F(WorkbookTest, AFolderThatIsGoneKeepsTheOldFileAndNamesTheListing) {
  // The parent folder "sumiu" does not exist.
  const std::string gone = (dir.Path() / "sumiu" / "erros.xlsx").string();
  try {
    WriteListingFile(gone, ListingFormat::Workbook, InMemory("E.txt", {FieldRow(1, "x")}), SomeDelivery());
    FAIL() << "the workbook was written";
  } catch (const EInOutError& error) {
    EXPECT_EQ(error.Path(), gone);
    // The fault names the listing's path and says the file was not found.
    EXPECT_STREQ(error.what(), "File not found");
  }
  // No work file may be left in the test folder.
  EXPECT_EQ(NamesIn(dir.Path()), std::vector<std::string>{});
}

TEST_F(WorkbookTest, ReplacesTheOldFileWholeAndLeavesNothingElse) {
  const std::string path = dir.Write("erros.xlsx", "old");
  WriteListingFile(path, ListingFormat::Workbook, InMemory("E.txt", {FieldRow(1, "x")}), SomeDelivery());
  // "PK\x03\x04" starts a zip archive, which is how an xlsx is stored. It shows the old text "old"
  // was replaced whole.
  EXPECT_EQ(ReadAll(path).substr(0, 4), std::string("PK\x03\x04"));
  EXPECT_EQ(NamesIn(dir.Path()), std::vector<std::string>{"erros.xlsx"});
}

}  // namespace
}  // namespace validador
