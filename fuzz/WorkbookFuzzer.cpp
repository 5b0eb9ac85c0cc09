// The error listing written as a workbook and read back as a spreadsheet reads it: rows of
// any bytes (file names, field names, messages, values) and any numbers, on sheets of a
// few rows so that they go on to further "Erros" sheets. Every cell must show the text the
// listing holds (NUL as "\0"), or, when longer than a cell holds, a beginning of it and
// "…", counted; the sheets must be those the listing asks for, each under its header, and
// the XML must hold nothing a spreadsheet would refuse.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "base/Cp1252.h"
#include "support/WorkbookReader.h"
#include "validation/listing/ListingFile.h"
#include "validation/listing/WorkbookCell.h"

namespace validador::fuzz {
namespace {

// One folder for the run, in memory where the system has one: every workbook is written
// there under the same name.
const std::string& WorkFolder() {
  static const std::string folder = [] {
    std::string pattern =
        (access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + std::string("/fuzz-workbook-XXXXXX");
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
  }();
  return folder;
}

// The pieces of the input between bytes 0xFF.
std::vector<std::string> Pieces(std::string_view bytes) {
  std::vector<std::string> pieces(1);
  for (const char c : bytes) {
    if (static_cast<unsigned char>(c) == 0xFF) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

// A text of the listing's as a spreadsheet should show it.
std::string Shown(const std::string& utf8) {
  std::string shown;
  for (const char c : utf8) {
    if (c == '\0') {
      shown += "\\0";
    } else {
      shown += c;
    }
  }
  return shown;
}

// The cell shows `expected`, or a beginning of it and "…" when it was cut.
bool ShowsAsExpected(const std::string& cell, const std::string& expected, std::int64_t& cut) {
  if (cell == expected) return true;
  const std::string mark = "\xE2\x80\xA6";
  if (cell.size() < mark.size() || cell.compare(cell.size() - mark.size(), mark.size(), mark) != 0)
    return false;
  const std::string kept = cell.substr(0, cell.size() - mark.size());
  if (expected.compare(0, kept.size(), kept) != 0 || Utf8Characters(cell) > kCellCharacters) return false;
  ++cut;
  return true;
}

}  // namespace
}  // namespace validador::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace validador;
  using namespace validador::fuzz;
  FuzzInput input(data, size);
  const std::int64_t sheetRows = 1 + input.Choice() % 4;
  const std::uint8_t lengthen = input.Choice();  // a piece to make longer than a cell holds
  std::vector<std::string> pieces = Pieces(input.Rest());
  if (lengthen < pieces.size() && !pieces[lengthen].empty()) {
    while (pieces[lengthen].size() <= kCellCharacters) pieces[lengthen] += pieces[lengthen];
  }

  // The first piece names the file; the others are rows: their first byte chooses the rule
  // and the numbers, the rest is the message and the value (and the field's name).
  ErrorListing listing(0);
  listing.BeginFile(pieces[0]);
  std::vector<std::vector<std::string>> expected;
  for (std::size_t i = 1; i < pieces.size() && i <= 12; ++i) {
    const std::string& piece = pieces[i];
    const auto choice = static_cast<std::uint8_t>(piece.empty() ? 0 : piece[0]);
    const std::string text = piece.empty() ? std::string() : piece.substr(1);
    ListingRow row;
    row.linha = static_cast<std::int64_t>(i) * (choice & 0x80 ? 1000000007 : 1);
    row.regra = static_cast<Regra>(choice % 6);
    row.coluna = 1 + choice % 32;
    row.campo = text.substr(0, text.size() / 3);
    row.mensagem = text.substr(text.size() / 3);
    GuardaValor(row, text);
    if (choice & 0x40) row.esperado = choice;
    if (choice & 0x20) row.encontrado = -static_cast<std::int64_t>(choice) * 7;
    listing.AddLineRow(row);
    const bool isField = row.regra == Regra::Campo;
    const auto number = [](const std::optional<std::int64_t>& n) {
      return n ? std::to_string(*n) : std::string();
    };
    expected.push_back({Shown(ValidUtf8(pieces[0])), std::to_string(row.linha),
                        std::string(NomeDaRegra(row.regra)), isField ? std::to_string(row.coluna) : "",
                        isField ? Shown(Cp1252ToUtf8(row.campo)) : "", Shown(Cp1252ToUtf8(row.mensagem)),
                        isField ? Shown(ListingValueText(row)) : "", number(row.esperado),
                        number(row.encontrado)});
  }
  listing.Current().linhas = static_cast<std::int64_t>(expected.size());
  listing.EndFile();

  SetSheetRowsForTests(sheetRows);
  const std::string path = WorkFolder() + "/erros.xlsx";
  const ListingDelivery delivery{pieces.size() > 2 ? pieces[2] : "",
                                 pieces.size() > 3 ? pieces[3] : "",
                                 "001",
                                 "md5",
                                 "01/02/2024 03:04:05",
                                 "2007.1"};
  const ListingWritten written = WriteListingFile(path, ListingFormat::Workbook, listing, delivery);

  const testsupport::Workbook book = testsupport::ReadWorkbook(path);
  for (const std::string& fault : book.faults) Mismatch("workbook", fault, "none");
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> names;
  for (const testsupport::WorkbookSheet& sheet : book.sheets) {
    names.push_back(sheet.name);
    if (sheet.name.rfind("Erros", 0) != 0) continue;
    const auto texts = testsupport::TextsOf(sheet, 9);
    if (texts.empty() || texts[0][0] != "arquivo" || texts[0][8] != "encontrado")
      Mismatch("header", sheet.name, "the listing's");
    if (static_cast<std::int64_t>(texts.size()) - 1 > sheetRows)
      Mismatch("rows on a sheet", sheet.name, "at most the sheet's");
    rows.insert(rows.end(), texts.begin() + 1, texts.end());
  }
  const std::size_t sheets = expected.empty() ? 1 : (expected.size() + sheetRows - 1) / sheetRows;
  ExpectEqual("sheets", names.size(), sheets + 2);
  ExpectEqual("rows", rows.size(), expected.size());
  std::int64_t cut = 0;
  for (std::size_t r = 0; r < rows.size() && r < expected.size(); ++r) {
    for (std::size_t c = 0; c < 9; ++c) {
      if (!ShowsAsExpected(rows[r][c], expected[r][c], cut)) Mismatch("cell", rows[r][c], expected[r][c]);
    }
  }
  const auto entrega = testsupport::TextsOf(book.sheets.back(), 2);
  if (!ShowsAsExpected(entrega[1][1], Shown(ValidUtf8(delivery.pasta)), cut))
    Mismatch("pasta", entrega[1][1], delivery.pasta);
  if (!ShowsAsExpected(entrega[2][1], Shown(ValidUtf8(delivery.caso)), cut))
    Mismatch("caso", entrega[2][1], delivery.caso);
  const auto resumo = testsupport::TextsOf(book.sheets[book.sheets.size() - 2], 5);
  if (!ShowsAsExpected(resumo[1][0], Shown(ValidUtf8(pieces[0])), cut))
    Mismatch("resumo", resumo[1][0], pieces[0]);
  // Every cell cut was counted, those of "Erros" as many times as the file's name.
  if (cut != written.workbook.cutCells)
    Mismatch("cells cut", std::to_string(written.workbook.cutCells), std::to_string(cut));
  return 0;
}
