#pragma once
// "Lista de erros": the faults of the last check in a table, in a window of its own that
// leaves the main window usable. It holds the rows of the error listing (up to the cap a
// file) with each file's full counts above; filters by file and by rule; sorts by any
// column; copies the selected rows; shows a row's line of the file on a double click; and
// saves the listing through the main window's "Salvar lista de erros…".

#include <QWidget>
#include <functional>
#include <utility>
#include <string>

#include "validation/listing/ErrorListing.h"

class QComboBox;
class QLabel;
class QTableView;
class QTextBrowser;

namespace validador::ui {

class ErrorListFilter;
class ErrorListModel;

// Where a window of `size` opens beside the main window `main` on `screen`: to its right
// when there is room, else to its left, else as far right as the screen allows.
QPoint PlaceBeside(const QRect& main, const QSize& size, const QRect& screen);

class TfrmListaErros : public QWidget {
  Q_OBJECT

 public:
  explicit TfrmListaErros(QWidget* parent = nullptr);

  // The listing of the check that read `folder`; the table starts unfiltered, in the
  // listing's order.
  void SetListing(const ErrorListing& listing, const std::string& folder);
  // "Salvar…" calls this.
  void SetSaver(std::function<void()> save) { save_ = std::move(save); }

  // Whether a filter (file or rule) keeps only some rows; in words ("arquivo
  // E_EXTRATO_BANCARIO.txt, regra campo").
  bool FilterOn() const;
  QString FilterDescription() const;
  // The listing as the table shows it: the rows the filters keep, each file's in the
  // table's order, the files in the order their first row shows; each file's counts as the
  // check had them.
  ErrorListing ShownListing() const;
  // A line under the table telling where the listing was saved: `text` under the table, with "Abrir pasta"
  // for `folder`, and the window raised.
  void ShowSaved(const QString& text, const QString& folder);

  // The selected rows, one a line, their columns between tabs, as the table shows them.
  QString SelectedRowsText() const;
  void CopySelectedRows() const;
  // Shows the line of the file that the table's row (as sorted and filtered) is about.
  void ShowLineOf(int row);

  // "A_CADASTRO_AGENCIAS.txt: 3 linhas com erro, 4 erros · …; a tabela guarda até 1000
  // erros por arquivo" and, for a file with more, how many of them the table holds.
  static QString CountsText(const ErrorListing& listing);

  QComboBox* cbArquivo = nullptr;
  QComboBox* cbRegra = nullptr;
  QTableView* tabela = nullptr;
  QLabel* lblContagens = nullptr;
  QLabel* lblGravado = nullptr;  // where the last "Salvar…" wrote
  QWidget* btnSalvar = nullptr;
  QTextBrowser* linhaMostrada = nullptr;  // the last line shown, in its own window

 signals:
  // "Abrir pasta" beside the line that tells where the listing was saved.
  void OpenFolderAsked(const QString& folder);

 private:
  void FillFilters();

  ErrorListModel* model_ = nullptr;
  ErrorListFilter* filter_ = nullptr;
  std::string folder_;
  std::function<void()> save_;
  QString savedFolder_;
};

}  // namespace validador::ui
