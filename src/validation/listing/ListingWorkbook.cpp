#include "validation/listing/ListingWorkbook.h"

#include <xlsxwriter.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <map>
#include <optional>
#include <string_view>

#include "base/Cp1252.h"
#include "base/Errors.h"
#include "platform/QuietStandardError.h"
#include "validation/listing/ListingText.h"
#include "validation/listing/WorkbookCell.h"

namespace validador {
namespace {

std::atomic<std::int64_t> sheetRowsForTests{0};

std::int64_t SheetRows() {
  const std::int64_t rows = sheetRowsForTests.load();
  return rows > 0 ? rows : kSheetRows;
}

struct Column {
  const char* title;
  double width;
};

// The CSV's columns, wide enough for the standard names, the longest field names and most
// messages; a longer text still shows whole in the cell.
constexpr std::array<Column, 9> kErrosColumns{{{"arquivo", 40},
                                               {"linha", 9},
                                               {"regra", 12},
                                               {"coluna", 8},
                                               {"campo", 26},
                                               {"mensagem", 70},
                                               {"valor", 30},
                                               {"esperado", 10},
                                               {"encontrado", 12}}};
constexpr std::array<Column, 5> kResumoColumns{
    {{"arquivo", 40}, {"linhas", 12}, {"linhas_com_erro", 16}, {"erros", 12}, {"listados", 12}}};

// The library's faults that the system's error explains (errno is set), and those that
// get a cause of their own.
bool SystemFault(lxw_error error) {
  switch (error) {
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_PARAMETER_ERROR:
    case LXW_ERROR_ZIP_BAD_ZIP_FILE:
    case LXW_ERROR_ZIP_INTERNAL_ERROR:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE: return true;
    default: return false;
  }
}

// Windows-1252, as the program's messages are.
std::string CauseOf(lxw_error error) {
  switch (error) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED: return "mem\xF3ria insuficiente";
    case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED: return "texto mais longo que o m\xE1ximo de uma c\xE9lula";
    default: return "falha " + std::to_string(static_cast<int>(error)) + " da biblioteca de planilhas";
  }
}

// The workbook's own files: the one it is written to and those of its sheets. Every fault
// names the listing.
class Workbook {
 public:
  Workbook(const std::string& workName, const std::string& workFolder, const std::string& listing)
      : listing_(listing), workFolder_(workFolder) {
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;  // rows go to disk as they are written
    options.tmpdir = workFolder_.data();
    errno = 0;
    book_ = workbook_new_opt(workName.c_str(), &options);
    if (book_ == nullptr) FailWith(LXW_ERROR_MEMORY_MALLOC_FAILED);
    bold_ = workbook_add_format(book_);
    format_set_bold(bold_);
    text_ = workbook_add_format(book_);
    format_set_num_format(text_, "@");
  }
  // A workbook left unfinished by a fault is dropped, not written: its sheets' files are
  // closed (the library leaves them open) and its memory freed.
  ~Workbook() {
    if (book_ == nullptr) return;
    for (lxw_worksheet* sheet : sheets_) {
      if (sheet->optimize_tmpfile != nullptr) std::fclose(sheet->optimize_tmpfile);
      sheet->optimize_tmpfile = nullptr;
      sheet->file = nullptr;
    }
    lxw_workbook_free(book_);
  }
  Workbook(const Workbook&) = delete;
  Workbook& operator=(const Workbook&) = delete;

  lxw_worksheet* AddSheet(const std::string& name) {
    errno = 0;
    lxw_worksheet* sheet = workbook_add_worksheet(book_, name.c_str());
    if (sheet == nullptr) FailWith(LXW_ERROR_CREATING_TMPFILE);  // its file for the rows
    sheets_.push_back(sheet);
    return sheet;
  }
  template <std::size_t N>
  void Header(lxw_worksheet* sheet, const std::array<Column, N>& columns) {
    for (std::size_t c = 0; c < N; ++c) {
      const auto col = static_cast<lxw_col_t>(c);
      Check(worksheet_set_column(sheet, col, col, columns[c].width, nullptr));
      Check(worksheet_write_string(sheet, 0, col, columns[c].title, bold_));
    }
    worksheet_freeze_panes(sheet, 1, 0);
  }
  // A text cell; a text longer than a cell holds is cut and counted.
  void Text(lxw_worksheet* sheet, std::int64_t row, lxw_col_t col, std::string_view utf8) {
    const CellText cell = CellTextOf(utf8);
    if (cell.cut) ++cutCells_;
    Check(worksheet_write_string(sheet, static_cast<lxw_row_t>(row), col, cell.text.c_str(), text_));
  }
  void Number(lxw_worksheet* sheet, std::int64_t row, lxw_col_t col, std::int64_t value) {
    Check(
        worksheet_write_number(sheet, static_cast<lxw_row_t>(row), col, static_cast<double>(value), nullptr));
  }
  // The sheet's rows go to its file as the next row begins: a write that failed there (a
  // full disk) ends the work at once, with its cause.
  void CheckWritten(lxw_worksheet* sheet) {
    if (sheet->optimize_tmpfile != nullptr && std::ferror(sheet->optimize_tmpfile) != 0) {
      throw EInOutError::FromErrno(errno != 0 ? errno : EIO, listing_);
    }
  }
  void Close() {
    for (lxw_worksheet* sheet : sheets_) {
      errno = 0;
      if (sheet->optimize_tmpfile != nullptr && std::fflush(sheet->optimize_tmpfile) != 0) {
        throw EInOutError::FromErrno(errno != 0 ? errno : EIO, listing_);
      }
      CheckWritten(sheet);
    }
    errno = 0;
    const lxw_error error = workbook_close(book_);
    book_ = nullptr;
    Check(error);
  }
  std::int64_t CutCells() const { return cutCells_; }

 private:
  void Check(lxw_error error) {
    if (error != LXW_NO_ERROR) FailWith(error);
  }
  [[noreturn]] void FailWith(lxw_error error) {
    const int cause = errno;
    if (SystemFault(error) && cause != 0) throw EInOutError::FromErrno(cause, listing_);
    if (SystemFault(error)) throw EInOutError::FromErrno(EIO, listing_);
    throw EInOutError(0, "Planilha n\xE3o gravada: " + CauseOf(error), listing_);
  }

  std::string listing_;
  std::string workFolder_;  // the library keeps a pointer to it
  lxw_workbook* book_ = nullptr;
  std::vector<lxw_worksheet*> sheets_;
  lxw_format* bold_ = nullptr;
  lxw_format* text_ = nullptr;
  std::int64_t cutCells_ = 0;
};

// The cells of a row, as the CSV has them: blanks where the CSV's fields are empty.
std::array<std::string, kErrosColumns.size()> CellsOf(std::string_view arquivo, const ListingRow& row) {
  const bool isField = row.regra == Regra::Campo;
  const auto number = [](const std::optional<std::int64_t>& value) {
    return value ? std::to_string(*value) : std::string();
  };
  return {ValidUtf8(arquivo),
          row.linha != 0 ? std::to_string(row.linha) : std::string(),
          std::string(NomeDaRegra(row.regra)),
          isField ? std::to_string(row.coluna) : std::string(),
          isField ? Cp1252ToUtf8(row.campo) : std::string(),
          Cp1252ToUtf8(row.mensagem),
          isField ? ListingValueText(row) : std::string(),
          number(row.esperado),
          number(row.encontrado)};
}

// Sheets "Erros", "Erros 2", ...: the rows as the CSV lists them, each sheet under its own
// header. Counts the rows of each file.
class ErrosSheets {
 public:
  explicit ErrosSheets(Workbook& book) : book_(book) { NextSheet(); }

  void Add(std::string_view arquivo, const ListingRow& row) {
    if (row_ == SheetRows()) NextSheet();
    ++row_;
    errno = 0;  // a write of this row's that fails leaves its cause here
    const auto cells = CellsOf(arquivo, row);
    for (std::size_t c = 0; c < cells.size(); ++c) {
      if (!cells[c].empty()) book_.Text(sheets_.back(), row_, static_cast<lxw_col_t>(c), cells[c]);
    }
    ++listed_[std::string(arquivo)];
    book_.CheckWritten(sheets_.back());
  }

  void Finish() {
    lxw_worksheet* last = sheets_.back();
    worksheet_autofilter(last, 0, 0, static_cast<lxw_row_t>(row_), kErrosColumns.size() - 1);
  }

  const std::vector<lxw_worksheet*>& Sheets() const { return sheets_; }
  std::int64_t Listed(const std::string& arquivo) const {
    const auto found = listed_.find(arquivo);
    return found == listed_.end() ? 0 : found->second;
  }

 private:
  void NextSheet() {
    if (!sheets_.empty()) {
      worksheet_autofilter(sheets_.back(), 0, 0, static_cast<lxw_row_t>(row_), kErrosColumns.size() - 1);
    }
    const std::string name = sheets_.empty() ? "Erros" : "Erros " + std::to_string(sheets_.size() + 1);
    sheets_.push_back(book_.AddSheet(name));
    book_.Header(sheets_.back(), kErrosColumns);
    row_ = 0;
  }

  Workbook& book_;
  std::vector<lxw_worksheet*> sheets_;
  std::int64_t row_ = 0;  // the last row written on the last sheet
  std::map<std::string, std::int64_t> listed_;
};

// Sheet "Resumo": the JSON Lines' summary of each file, "listados" counting its rows on
// the "Erros" sheets.
void WriteResumo(Workbook& book, const std::vector<FileListing>& files, const ErrosSheets& erros) {
  lxw_worksheet* sheet = book.AddSheet("Resumo");
  book.Header(sheet, kResumoColumns);
  std::int64_t row = 0;
  for (const FileListing& file : files) {
    ++row;
    book.Text(sheet, row, 0, ValidUtf8(file.arquivo));
    book.Number(sheet, row, 1, file.linhas);
    book.Number(sheet, row, 2, file.linhasComErro);
    book.Number(sheet, row, 3, file.erros);
    book.Number(sheet, row, 4, erros.Listed(file.arquivo));
  }
  worksheet_autofilter(sheet, 0, 0, static_cast<lxw_row_t>(row), kResumoColumns.size() - 1);
}

// Sheet "Entrega": one item a row.
void WriteEntrega(Workbook& book, const ListingDelivery& delivery) {
  lxw_worksheet* sheet = book.AddSheet("Entrega");
  book.Header(sheet, std::array<Column, 2>{{{"item", 20}, {"valor", 60}}});
  const std::array<std::pair<const char*, const std::string*>, 6> items{{
      {"pasta", &delivery.pasta},
      {"caso", &delivery.caso},
      {"banco", &delivery.banco},
      {"algoritmo", &delivery.algoritmo},
      {"data e hora", &delivery.dataHora},
      {"versão do programa", &delivery.versao},
  }};
  std::int64_t row = 0;
  for (const auto& [name, value] : items) {
    ++row;
    book.Text(sheet, row, 0, name);
    book.Text(sheet, row, 1, ValidUtf8(*value));
  }
}

}  // namespace

bool WorkbookAvailable() { return true; }

void SetSheetRowsForTests(std::int64_t rows) { sheetRowsForTests.store(rows); }

WorkbookWritten WriteWorkbook(const std::string& workName, const std::string& workFolder,
                              const std::string& listing, const ListingRows& rows,
                              const std::vector<FileListing>& files, const ListingDelivery& delivery) {
  const platform::QuietStandardError quiet;
  Workbook book(workName, workFolder, listing);
  ErrosSheets erros(book);
  rows([&erros](std::string_view arquivo, const ListingRow& row) { erros.Add(arquivo, row); });
  erros.Finish();
  WriteResumo(book, files, erros);
  WriteEntrega(book, delivery);
  book.Close();
  return {static_cast<std::int64_t>(erros.Sheets().size()), book.CutCells()};
}

}  // namespace validador
