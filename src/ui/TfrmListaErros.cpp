/*
 * Shows a check's error listing in a window of its own. ErrorListModel holds the listing, and
 * ErrorListFilter, its proxy, narrows it by the file and rule combo boxes and sorts it for the
 * table. SetListing loads a listing and refills the combos and the counts label. Copying, double
 * clicks and ShownListing all work on the filter's rows, mapped back to the model's rows to reach
 * a file and its fault. "Salvar…" runs the callback given to SetSaver, and ShowSaved then shows a
 * note whose link emits OpenFolderAsked.
 */
#include "ui/TfrmListaErros.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "qttexts/QtTexts.h"
#include "ui/ErrorListModel.h"
#include "ui/LineWithFault.h"
#include "validation/delivery/StandardFiles.h"
#include "platform/Paths.h"

namespace validador::ui {
namespace {

const QString kEveryFile = QStringLiteral("Todos os arquivos");
const QString kEveryRule = QStringLiteral("Todas as regras");

// Grouped in Brazilian style, so 1500 reads "1.500".
QString Number(std::int64_t value) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(value); }

// Only exactly 1 takes the singular: 0 gives "0 erros", 1 gives "1 erro".
QString Counted(std::int64_t count, const QString& one, const QString& many) {
  return Number(count) + QLatin1Char(' ') + (count == 1 ? one : many);
}

// The numbers of a count row or a field-count row, under its message; nothing for others.
QString NumbersHtml(const ListingRow& fault) {
  // Both numbers must be present; a row with only one of them shows nothing.
  if (!fault.esperado || !fault.encontrado) return {};
  return QStringLiteral("<p>Esperado: %1 · encontrado: %2</p>")
      .arg(Number(*fault.esperado), Number(*fault.encontrado));
}

}  // namespace

// The top level with the main window's, kept on the screen.
QPoint PlaceBeside(const QRect& main, const QSize& size, const QRect& screen) {
  // The window's top follows the main window's but is held high enough for its bottom to stay on
  // screen. std::max keeps the upper bound at or above the lower one when the window is taller
  // than the screen. Example: main from (100,50) to (899,649), size 400x300, screen 0..1919 by
  // 0..1079: top is clamp(50, 0, 780) = 50, and 900+400 = 1300 fits within 1920, so the result is
  // (900, 50).
  const int top =
      std::clamp(main.top(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height()));
  if (main.right() + 1 + size.width() <= screen.right() + 1) return {main.right() + 1, top};
  if (main.left() - size.width() >= screen.left()) return {main.left() - size.width(), top};
  return {std::max(screen.left(), screen.right() + 1 - size.width()), top};
}

TfrmListaErros::TfrmListaErros(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(QStringLiteral("Lista de erros"));
  // Closing only hides the window, so its model, filters and line window outlive a close and are
  // reused on the next show.
  setAttribute(Qt::WA_DeleteOnClose, false);
  resize(900, 480);
  model_ = new ErrorListModel(this);
  filter_ = new ErrorListFilter(this);
  filter_->setSourceModel(model_);

  lblContagens = new QLabel(this);
  lblContagens->setWordWrap(true);
  cbArquivo = new QComboBox(this);
  cbRegra = new QComboBox(this);
  auto* save = new QPushButton(QStringLiteral("&Salvar…"), this);
  btnSalvar = save;
  auto* filters = new QHBoxLayout;
  auto* fileLabel = new QLabel(QStringLiteral("&Arquivo:"), this);
  fileLabel->setBuddy(cbArquivo);
  auto* ruleLabel = new QLabel(QStringLiteral("&Regra:"), this);
  ruleLabel->setBuddy(cbRegra);
  filters->addWidget(fileLabel);
  filters->addWidget(cbArquivo, 2);
  filters->addWidget(ruleLabel);
  filters->addWidget(cbRegra, 1);
  filters->addStretch();
  filters->addWidget(save);

  tabela = new QTableView(this);
  tabela->setModel(filter_);
  tabela->setSortingEnabled(true);
  tabela->sortByColumn(-1, Qt::AscendingOrder);  // the listing's order until a header is clicked
  tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
  tabela->setSelectionMode(QAbstractItemView::ExtendedSelection);
  tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabela->horizontalHeader()->setStretchLastSection(true);
  // Messages are read whole: their column is as wide as the longest (the table scrolls).
  tabela->horizontalHeader()->setSectionResizeMode(ErrorListModel::Mensagem, QHeaderView::ResizeToContents);
  tabela->verticalHeader()->hide();
  tabela->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* copy = new QAction(QStringLiteral("Copiar linhas selecionadas"), tabela);
  copy->setShortcut(QKeySequence::Copy);
  // Ctrl+C copies only while the table has focus, so it does not take the shortcut from other
  // widgets.
  copy->setShortcutContext(Qt::WidgetShortcut);
  tabela->addAction(copy);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblContagens);
  layout->addLayout(filters);
  layout->addWidget(tabela, 1);
  lblGravado = new QLabel(this);
  lblGravado->setWordWrap(true);
  lblGravado->setTextFormat(Qt::RichText);
  lblGravado->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse |
                                      Qt::LinksAccessibleByKeyboard);
  // Any link in the label emits the folder last given to ShowSaved; the href text is not read.
  connect(lblGravado, &QLabel::linkActivated, this, [this] { emit OpenFolderAsked(savedFolder_); });
  lblGravado->hide();
  layout->addWidget(lblGravado);

  connect(copy, &QAction::triggered, this, [this] { CopySelectedRows(); });
  connect(save, &QPushButton::clicked, this, [this] {
    // Until SetSaver is called, the button does nothing.
    if (save_) save_();
  });
  connect(cbArquivo, &QComboBox::currentIndexChanged, this,
          [this](int index) { filter_->SetFile(index <= 0 ? QString() : cbArquivo->itemText(index)); });
  connect(cbRegra, &QComboBox::currentIndexChanged, this,
          [this](int index) { filter_->SetRule(index <= 0 ? QString() : cbRegra->itemText(index)); });
  connect(tabela, &QTableView::doubleClicked, this,
          [this](const QModelIndex& index) { ShowLineOf(index.row()); });
}

void TfrmListaErros::SetListing(const ErrorListing& listing, const std::string& folder) {
  folder_ = folder;
  // The saved note belongs to the previous listing.
  lblGravado->hide();
  model_->SetListing(listing);
  // Drops any header sort, so the new rows show in the listing's own order.
  tabela->sortByColumn(-1, Qt::AscendingOrder);
  // Must follow model_->SetListing, because FillFilters reads the model's listing.
  FillFilters();
  lblContagens->setText(CountsText(listing));
  tabela->resizeColumnsToContents();
}

void TfrmListaErros::FillFilters() {
  // The blockers stop clear and addItem from firing the combos' change handlers at each step. The
  // filter is reset explicitly at the end instead.
  const QSignalBlocker fileBlocker(cbArquivo);
  const QSignalBlocker ruleBlocker(cbRegra);
  cbArquivo->clear();
  cbRegra->clear();
  cbArquivo->addItem(kEveryFile);
  cbRegra->addItem(kEveryRule);
  QStringList rules;
  for (const FileListing& file : model_->Listing().Files()) {
    // One entry per file of the listing, after the "all" entry at index 0.
    cbArquivo->addItem(ListedFileName(file));
    for (const ListingRow& row : file.rows) {
      const QString rule = RuleInWords(row.regra);
      // Rules are kept once each, by their wording, in the order they first appear across the
      // files.
      if (!rules.contains(rule)) rules << rule;
    }
  }
  cbRegra->addItems(rules);
  filter_->SetFile({});
  filter_->SetRule({});
}

QString TfrmListaErros::CountsText(const ErrorListing& listing) {
  QStringList parts;
  for (const FileListing& file : listing.Files()) {
    QString part = ListedFileName(file) + QStringLiteral(": ");
    // An absent file gets no counts, but the table-size note below still applies to it.
    if (file.ausente) {
      part += QStringLiteral("não existe");
    } else {
      part +=
          Counted(file.linhasComErro, QStringLiteral("linha com erro"), QStringLiteral("linhas com erro")) +
          QStringLiteral(", ") + Counted(file.erros, QStringLiteral("erro"), QStringLiteral("erros"));
    }
    const auto kept = static_cast<std::int64_t>(file.rows.size());
    // Only when the table holds fewer rows than the file's errors. Example: 1500 errors with 1000
    // rows kept adds " (1.000 na tabela)".
    if (file.erros > kept) part += QStringLiteral(" (%1 na tabela)").arg(Number(kept));
    parts << part;
  }
  QString text = parts.join(QStringLiteral(" · "));
  // With no cap set (zero or less), the cap sentence is left out.
  if (listing.MaxErrors() > 0) {
    text += QStringLiteral(". A tabela guarda até %1 erros por arquivo.").arg(Number(listing.MaxErrors()));
  }
  return text;
}

// Index 0 of each combo is its "all" entry, so any higher index means that combo narrows the rows.
bool TfrmListaErros::FilterOn() const { return cbArquivo->currentIndex() > 0 || cbRegra->currentIndex() > 0; }

QString TfrmListaErros::FilterDescription() const {
  QStringList parts;
  if (cbArquivo->currentIndex() > 0) parts << QStringLiteral("arquivo ") + cbArquivo->currentText();
  if (cbRegra->currentIndex() > 0) parts << QStringLiteral("regra ") + cbRegra->currentText();
  return parts.join(QStringLiteral(", "));
}

ErrorListing TfrmListaErros::ShownListing() const {
  // Each file's rows as the table shows them, the files in the order they first show.
  std::vector<std::size_t> order;
  std::map<std::size_t, std::vector<const ListingRow*>> rows;
  const std::vector<FileListing>& files = model_->Listing().Files();
  // Walks the filter's rows in view order, so sorting and filtering carry into the result.
  for (int row = 0; row < filter_->rowCount(); ++row) {
    const int source = filter_->mapToSource(filter_->index(row, 0)).row();
    // The file's index is the offset of FileOf's reference within Files()'s vector. This needs
    // FileOf to return an element of that same vector.
    const auto file = static_cast<std::size_t>(&model_->FileOf(source) - files.data());
    // The first row seen for a file fixes that file's place in the result.
    if (!rows.contains(file)) order.push_back(file);
    rows[file].push_back(&model_->RowAt(source));
  }
  ErrorListing shown(0);
  for (const std::size_t file : order) {
    FileListing& copy = shown.BeginFile(files[file].arquivo);
    // The whole FileListing is copied so the file's counts stay as the check had them. Only the
    // rows are then replaced by the shown ones, and listados is set to their number.
    copy = files[file];
    copy.rows.clear();
    for (const ListingRow* row : rows[file]) copy.rows.push_back(*row);
    copy.listados = static_cast<std::int64_t>(copy.rows.size());
  }
  return shown;
}

void TfrmListaErros::ShowSaved(const QString& text, const QString& folder) {
  savedFolder_ = folder;
  // The text is escaped because the label renders rich text; newlines become <br> so multi-line
  // notes keep their breaks.
  lblGravado->setText(text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")) +
                      QStringLiteral(" — <a href=\"pasta\">Abrir pasta</a>"));
  lblGravado->show();
  // Brings the list window forward, since saving is started from the main window.
  raise();
  activateWindow();
}

QString TfrmListaErros::SelectedRowsText() const {
  QModelIndexList rows = tabela->selectionModel()->selectedRows();
  // selectedRows comes in the order the rows were selected; sorting by view row makes the copy
  // follow the table.
  std::sort(rows.begin(), rows.end(),
            [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
  QStringList lines;
  for (const QModelIndex& row : rows) {
    QStringList cells;
    for (int column = 0; column < ErrorListModel::ColumnCount; ++column) {
      // Cells come from the filter, so each holds the display text the table shows.
      cells << filter_->index(row.row(), column).data().toString();
    }
    lines << cells.join(QLatin1Char('\t'));
  }
  // Every line ends with a newline. With no selection the text is empty, and CopySelectedRows then
  // leaves the clipboard as it was.
  return lines.isEmpty() ? QString() : lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void TfrmListaErros::CopySelectedRows() const {
  const QString text = SelectedRowsText();
  if (!text.isEmpty()) QApplication::clipboard()->setText(text);
}

void TfrmListaErros::ShowLineOf(int row) {
  const int sourceRow = filter_->mapToSource(filter_->index(row, 0)).row();
  // An out-of-range row maps to an invalid index, whose row is -1.
  if (sourceRow < 0) return;
  const FileListing& file = model_->FileOf(sourceRow);
  const ListingRow& fault = model_->RowAt(sourceRow);
  // The line window is made once, on the first double click, and reused after. It is parented to
  // this form but flagged as a separate window.
  if (linhaMostrada == nullptr) {
    linhaMostrada = new QTextBrowser(this);
    linhaMostrada->setWindowFlag(Qt::Window);
    linhaMostrada->resize(760, 200);
  }
  const QString name = FromPath(file.arquivo);
  QString html;
  // A fault with no line number (below 1) shows only its message and numbers, with no file read.
  if (fault.linha < 1) {
    html = QStringLiteral("<p>%1</p>").arg(FromCp1252(fault.mensagem).toHtmlEscaped()) + NumbersHtml(fault);
  } else {
    std::optional<QString> line;
    try {
      line = ReadLineOfFile(platform::JoinedPath(folder_, file.arquivo), fault.linha);
    } catch (const std::exception&) {
      // A read that throws is treated like one that finds no line: the text says the line could
      // not be read.
      line.reset();
    }
    // A column is marked only for Regra::Campo faults; 0 passes no column for the others.
    html = line ? LineWithFaultHtml(*line, fault.regra == Regra::Campo ? fault.coluna : 0)
                : QStringLiteral("<p>Não foi possível ler a linha %1 de %2.</p>")
                      .arg(fault.linha)
                      .arg(name.toHtmlEscaped());
    html += QStringLiteral("<p>%1</p>").arg(FromCp1252(fault.mensagem).toHtmlEscaped()) + NumbersHtml(fault);
  }
  linhaMostrada->setWindowTitle(
      fault.linha < 1 ? name : QStringLiteral("Linha %1 de %2").arg(fault.linha).arg(name));
  linhaMostrada->setHtml(html);
  linhaMostrada->show();
  linhaMostrada->raise();
}

}  // namespace validador::ui
