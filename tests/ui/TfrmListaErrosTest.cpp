// "Lista de erros": the faults of the last check in a table of its own window, the same
// rows as `validador-cli check --errors`; its filters, sorting, copying, the line shown on a
// double click, and how it is opened.

#include <QAction>
#include <QClipboard>
#include <QColor>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "UiSupport.h"
#include "support/Delivery.h"
#include "support/RunProcess.h"
#include "ui/ErrorListModel.h"
#include "ui/LineWithFault.h"
#include "ui/TfrmListaErros.h"

using testsupport::TempDir;
using uitest::ModalAnswerer;
using uitest::Q;
using uitest::ShownWindow;
using validador::ui::ErrorListModel;
using validador::ui::TfrmCarga;
using validador::ui::TfrmListaErros;

namespace {

// The case and bank numbers typed into the main window are also passed to the command line as
// --case and --bank, so both checks judge the same delivery against the same declared values.
const std::string kCase = "2024.0042-7";
const std::string kBank = "987";

// A copy of the example delivery with faults.
struct ExampleWithFaults {
  // Copies each top-level entry of examples/entrega-com-erros into a fresh "entrega" folder, so
  // tests can rewrite files without touching the sources. copy_file with default options throws if
  // a target already exists, which the newly created folder rules out.
  ExampleWithFaults() {
    std::filesystem::create_directory(folder);
    const std::filesystem::path source =
        std::filesystem::path(VALIDADOR_SOURCE_DIR) / "examples" / "entrega-com-erros";
    for (const auto& entry : std::filesystem::directory_iterator(source)) {
      std::filesystem::copy_file(entry.path(), folder / entry.path().filename());
    }
  }
  QString Path() const { return Q(folder.string()); }
  // dir is declared before folder on purpose: members initialise in declaration order, and
  // folder's initializer calls dir.Path().
  TempDir dir;
  std::filesystem::path folder = dir.Path() / "entrega";
};

// Fills in case and bank, points dlb1 at the folder and clicks btnAbreTodos. Every caller reads
// results right after the click, so the tests rely on the check having ended when the click
// returns.
void CheckAllFiles(TfrmCarga& window, const QString& folder) {
  uitest::Type(window.edtNrCaso, Q(kCase));
  uitest::Type(window.edtNrBanco, Q(kBank));
  window.dlb1->SetDirectory(folder);
  QTest::mouseClick(window.btnAbreTodos, Qt::LeftButton);
}

// The records of a CSV listing (';' between fields, '"' quoting, CR LF), header and
// byte-order mark left out.
QList<QStringList> CsvRecords(const std::string& bytes) {
  QString text = QString::fromUtf8(bytes);
  // A leading byte-order mark would otherwise stick to the first header field.
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  QList<QStringList> records;
  QStringList fields;
  QString field;
  bool quoted = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (quoted) {
      // Inside quotes, a doubled quote stands for one literal quote and the second is skipped. For
      // example, "a""b" yields a"b.
      if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
        field += c;
        ++i;
      } else if (c == QLatin1Char('"')) {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == QLatin1Char('"')) {
      quoted = true;
    } else if (c == QLatin1Char(';')) {
      fields << field;
      field.clear();
    } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
      fields << field;
      records << fields;
      fields.clear();
      field.clear();
      ++i;
    } else {
      field += c;
    }
  }
  // The first record is the header, so it is dropped. An empty text yields an empty list.
  if (!records.isEmpty()) records.removeFirst();
  return records;
}

// Runs validador-cli on the same folder, case and bank, with --errors writing the listing to
// listingPath, then reads that file back. Its exit code only draws a warning, so a mismatch shows
// up in the later row comparison.
QList<QStringList> CliRows(const QString& folder, const std::string& listingPath) {
  const testsupport::ProcessResult run = testsupport::RunProcess(
      VALIDADOR_CLI_PATH,
      {"check", folder.toStdString(), "--case", kCase, "--bank", kBank, "--errors", listingPath});
  // Exit code 1 is treated as the normal end for this delivery with faults. Any other code is
  // logged with stderr to explain a failed comparison.
  if (run.exitCode != 1) qWarning("validador-cli ended with %d: %s", run.exitCode, run.err.c_str());
  return CsvRecords(testsupport::ReadAll(listingPath));
}

// The rows as the table shows them: the rule in words, as the filter offers it.
QList<QStringList> InTheTablesWords(QList<QStringList> rows) {
  // Only these three rule codes have other words in the table. Any other code, such as "banco",
  // stays as it is because value() falls back to row[2].
  const QHash<QString, QString> words = {{QStringLiteral("arquivo"), QStringLiteral("arquivo inteiro")},
                                         {QStringLiteral("codificacao"), QStringLiteral("codificação")},
                                         {QStringLiteral("campos"), QStringLiteral("n.º de campos")}};
  // Field 2 is the rule column. Every row must have at least three fields, or row[2] is out of
  // range.
  for (QStringList& row : rows) row[2] = words.value(row[2], row[2]);
  return rows;
}

// The table's rows as shown (sorted and filtered).
QList<QStringList> TableRows(const TfrmListaErros& list) {
  QList<QStringList> rows;
  const QAbstractItemModel* model = list.tabela->model();
  for (int row = 0; row < model->rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < model->columnCount(); ++column) {
      cells << model->index(row, column).data().toString();
    }
    rows << cells;
  }
  return rows;
}

// Returns the first action with that objectName, or nullptr when none matches, so callers can
// QVERIFY it before use.
QAction* ActionNamed(const QList<QAction*>& actions, const QString& name) {
  for (QAction* action : actions) {
    if (action->objectName() == name) return action;
  }
  return nullptr;
}

}  // namespace

// Each private slot is one test. Each _data slot supplies the rows that its namesake reads with
// QFETCH.
class TestListaErros : public QObject {
  Q_OBJECT

 private slots:
  void rowsAreTheListingsAndTheWindowDoesNotBlock();
  void opensFromItsThreePlaces_data();
  void opensFromItsThreePlaces();
  void filtersSortsAndCopies();
  void doubleClickShowsTheLineWithTheFieldMarked();
  void lineHtmlMarksOneField_data();
  void lineHtmlMarksOneField();
  void countRowsCarryTheirNumbers();
  void countsTellWhatTheTableLeavesOut();
  void nothingToShowBeforeACheck();
  void rulesInWordsAndFilesTheCheckNeverReached();
  void savedTableFollowsItsFilter_data();
  void savedTableFollowsItsFilter();
  void opensBesideTheMainWindow_data();
  void opensBesideTheMainWindow();
};

void TestListaErros::rowsAreTheListingsAndTheWindowDoesNotBlock() {
  ExampleWithFaults example;
  ShownWindow window;
  ModalAnswerer answerer;
  CheckAllFiles(*window, example.Path());

  // MostraListaDeErros creates and shows the list window only after a check has produced faults.
  window->MostraListaDeErros();

  TfrmListaErros* list = window->ListaDeErros();
  QVERIFY(list != nullptr);
  QVERIFY(list->isVisible());
  // The list is a separate, non-modal top-level window, so the main window stays usable while it
  // is open.
  QCOMPARE(list->windowModality(), Qt::NonModal);
  QVERIFY(list->isWindow());
  // Compared row for row with the command line's listing after mapping rule codes to words. The
  // example delivery yields exactly seven faults.
  const QList<QStringList> expected = InTheTablesWords(CliRows(example.Path(), example.dir.File("cli.csv")));
  QCOMPARE(expected.size(), 7);
  QCOMPARE(TableRows(*list), expected);
  // The main window goes on working with the list open: a new check refreshes it.
  QVERIFY(window->btnLimpaTela->isEnabled());
  QTest::mouseClick(window->btnLimpaTela, Qt::LeftButton);
  // Clearing the screen empties the same open list object, and a new check refills it with the
  // identical rows.
  QCOMPARE(list->tabela->model()->rowCount(), 0);
  CheckAllFiles(*window, example.Path());
  QCOMPARE(TableRows(*list), expected);
}

void TestListaErros::opensFromItsThreePlaces_data() {
  QTest::addColumn<QString>("place");
  QTest::newRow("Ctrl+L") << QStringLiteral("Ctrl+L");
  QTest::newRow("clique em Linhas com erro") << QStringLiteral("linha");
  QTest::newRow("menu do log") << QStringLiteral("menu");
}

void TestListaErros::opensFromItsThreePlaces() {
  QFETCH(QString, place);
  ExampleWithFaults example;
  ShownWindow window;
  ModalAnswerer answerer;
  CheckAllFiles(*window, example.Path());
  // The check alone does not open the list; only the place being tested may.
  QVERIFY(window->ListaDeErros() == nullptr);

  if (place == QLatin1String("Ctrl+L")) {
    // The shortcut only reaches a window that is active, hence the wait before the key press.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&*window));
    QTest::keyClick(&*window, Qt::Key_L, Qt::ControlModifier);
  } else if (place == QLatin1String("linha")) {
    QTest::mouseClick(window->lblLinhasComErro, Qt::LeftButton);
  } else {
    // The caller owns the returned menu, and unique_ptr deletes it when the test ends.
    std::unique_ptr<QMenu> menu(window->redtResultado->CreateLogContextMenu(QPoint(5, 5)));
    QAction* open = ActionNamed(menu->actions(), QStringLiteral("listaErros"));
    QVERIFY(open != nullptr);
    QVERIFY(open->isEnabled());
    open->trigger();
  }

  QVERIFY(window->ListaDeErros() != nullptr);
  QVERIFY(window->ListaDeErros()->isVisible());
  QCOMPARE(window->ListaDeErros()->tabela->model()->rowCount(), 7);
}

void TestListaErros::filtersSortsAndCopies() {
  ExampleWithFaults example;
  ShownWindow window;
  ModalAnswerer answerer;
  CheckAllFiles(*window, example.Path());
  window->MostraListaDeErros();
  TfrmListaErros& list = *window->ListaDeErros();
  const QAbstractItemModel* model = list.tabela->model();

  // Choosing one file in the file filter leaves its single fault.
  list.cbArquivo->setCurrentText(QStringLiteral("E_EXTRATO_BANCARIO.txt"));
  QCOMPARE(model->rowCount(), 1);
  QCOMPARE(model->index(0, ErrorListModel::Mensagem).data().toString(), QStringLiteral("Dia inválido"));
  // Index 0 of each filter is the entry that shows everything: with both filters reset, all seven
  // rows come back.
  list.cbArquivo->setCurrentIndex(0);
  list.cbRegra->setCurrentText(QStringLiteral("arquivo inteiro"));
  QCOMPARE(model->rowCount(), 2);
  // Rows about a whole file carry no line number, so their Linha cell is empty.
  for (int row = 0; row < 2; ++row)
    QCOMPARE(model->index(row, ErrorListModel::Linha).data().toString(), QString());
  list.cbRegra->setCurrentText(QStringLiteral("campo"));
  QCOMPARE(model->rowCount(), 3);
  list.cbRegra->setCurrentIndex(0);
  QCOMPARE(model->rowCount(), 7);

  // Line numbers sort as numbers, the rows about a whole file (no line) first.
  list.tabela->sortByColumn(ErrorListModel::Linha, Qt::DescendingOrder);
  // Numeric sorting puts "7" first in descending order. The empty line cell ends last, at row 6,
  // so an empty cell sorts below every number.
  QCOMPARE(model->index(0, ErrorListModel::Linha).data().toString(), QStringLiteral("7"));
  QCOMPARE(model->index(6, ErrorListModel::Linha).data().toString(), QString());

  list.tabela->selectRow(0);
  // selectRow replaces the selection, so row 1 is added with Select|Rows to keep both rows
  // selected.
  list.tabela->selectionModel()->select(model->index(1, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
  const QString copied = list.SelectedRowsText();
  // Each selected row becomes one line ending in '\n', with nine tab-separated cells and the rule
  // in words. The two count cells are empty for these rows.
  QCOMPARE(
      copied,
      QStringLiteral(
          "E_EXTRATO_BANCARIO.txt\t7\tcampo\t8\tdata_lancamento\tDia inválido\t31042024\t\t\n"
          "O_ORIGEM_DESTINO_RECURSOS.txt\t4\tbanco\t\t\t"
          "O nº do banco no arquivo difere do informado; linha: 4     O_origem_destino_recursos\t\t\t\n"));
  // The clipboard is cleared first, so the comparison below proves the action itself wrote the
  // text.
  QApplication::clipboard()->clear();
  // The copy action is the first action attached to the table. value(0) gives nullptr if there is
  // none.
  QAction* copy = list.tabela->actions().value(0);
  QVERIFY(copy != nullptr);
  copy->trigger();
  QCOMPARE(QApplication::clipboard()->text(), copied);
}

void TestListaErros::doubleClickShowsTheLineWithTheFieldMarked() {
  ExampleWithFaults example;
  ShownWindow window;
  ModalAnswerer answerer;
  CheckAllFiles(*window, example.Path());
  window->MostraListaDeErros();
  TfrmListaErros& list = *window->ListaDeErros();
  list.cbArquivo->setCurrentText(QStringLiteral("T_CADASTRO_TITULARES.txt"));
  QCOMPARE(list.tabela->model()->rowCount(), 1);
  // The window must be exposed before visualRect returns a real cell and mouse events land on it.
  QVERIFY(QTest::qWaitForWindowExposed(&list));
  const QRect cell = list.tabela->visualRect(list.tabela->model()->index(0, 0));
  QVERIFY(!cell.isEmpty());

  // A single click first selects the cell, then the double click opens the line.
  QTest::mouseClick(list.tabela->viewport(), Qt::LeftButton, {}, cell.center());
  QTest::mouseDClick(list.tabela->viewport(), Qt::LeftButton, {}, cell.center());

  QVERIFY(list.linhaMostrada != nullptr);
  QVERIFY(list.linhaMostrada->isVisible());
  QCOMPARE(list.linhaMostrada->windowTitle(), QStringLiteral("Linha 3 de T_CADASTRO_TITULARES.txt"));
  const std::optional<QString> line =
      validador::ui::ReadLineOfFile((example.folder / "T_CADASTRO_TITULARES.txt").string(), 3);
  QVERIFY(line.has_value());
  const QString lineText = line.value_or(QString());
  // Split index 22 is the 23rd field, which is why LineWithFaultHtml is called with 23: its column
  // counts from 1.
  QCOMPARE(lineText.split(QLatin1Char('\t')).value(22), QStringLiteral("12.345,67"));
  const QString html = list.linhaMostrada->toHtml();
  QVERIFY2(html.contains(QStringLiteral("12.345,67")), qPrintable(html));
  QTextDocument expected;
  expected.setHtml(validador::ui::LineWithFaultHtml(lineText, 23));
  // startsWith rather than equality, because the detail may carry more text after the line itself.
  QVERIFY(list.linhaMostrada->toPlainText().startsWith(expected.toPlainText()));
}

void TestListaErros::lineHtmlMarksOneField_data() {
  QTest::addColumn<QString>("line");
  QTest::addColumn<int>("column");
  // Columns count from 1. Column 0, or one past the last field, marks nothing. An empty field is
  // marked with &nbsp; so the mark stays visible, and '<' is escaped.
  QTest::addColumn<QString>("marked");  // the text in the mark; empty for no mark
  QTest::newRow("segundo campo") << QStringLiteral("A\t987\tx<y") << 2 << QStringLiteral("987");
  QTest::newRow("campo com & e <") << QStringLiteral("A\t987\tx<y") << 3 << QStringLiteral("x&lt;y");
  QTest::newRow("campo vazio") << QStringLiteral("A\t\t1") << 2 << QStringLiteral("&nbsp;");
  QTest::newRow("nenhum campo") << QStringLiteral("A\t987") << 0 << QString();
  QTest::newRow("coluna além da linha") << QStringLiteral("A\t987") << 5 << QString();
}

void TestListaErros::lineHtmlMarksOneField() {
  QFETCH(QString, line);
  QFETCH(int, column);
  QFETCH(QString, marked);
  const QString html = validador::ui::LineWithFaultHtml(line, column);
  // The mark is recognised by the closing of its bold span style, and there must be exactly one
  // when marked is non-empty.
  const QString markOpen = QStringLiteral("font-weight:bold;\">");
  QCOMPARE(html.count(markOpen), marked.isEmpty() ? 0 : 1);
  if (!marked.isEmpty())
    QVERIFY2(html.contains(markOpen + marked + QStringLiteral("</span>")), qPrintable(html));
  // Each tab is drawn as ⇥, so the glyph count equals the tab count. For example, "A\t987\tx<y"
  // shows two.
  QCOMPARE(html.count(QStringLiteral("⇥")), line.count(QLatin1Char('\t')));
}

// The count row and the field-count row show what was declared and what was found, in
// the table and in the row's detail; the other rows leave both empty.
void TestListaErros::countRowsCarryTheirNumbers() {
  ExampleWithFaults example;
  ShownWindow window;
  ModalAnswerer answerer;
  CheckAllFiles(*window, example.Path());
  window->MostraListaDeErros();
  TfrmListaErros& list = *window->ListaDeErros();
  const QAbstractItemModel* model = list.tabela->model();
  QCOMPARE(model->headerData(ErrorListModel::Esperado, Qt::Horizontal).toString(),
           QStringLiteral("esperado"));
  QCOMPARE(model->headerData(ErrorListModel::Encontrado, Qt::Horizontal).toString(),
           QStringLiteral("encontrado"));
  // A file with a field-count fault, one with a line-count fault, and one whose fault carries no
  // numbers.
  const struct {
    const char* file;
    const char* expected;
    const char* found;
  } rows[] = {{"A_CADASTRO_AGENCIAS.txt", "13", "14"},  // fields of the layout, of line 2
              {"C_CADASTRO_CONTAS.txt", "5", "4"},      // lines declared, lines found
              {"E_EXTRATO_BANCARIO.txt", "", ""}};      // a field's fault
  for (const auto& row : rows) {
    list.cbArquivo->setCurrentText(QString::fromUtf8(row.file));
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->index(0, ErrorListModel::Esperado).data().toString(), QString::fromUtf8(row.expected));
    QCOMPARE(model->index(0, ErrorListModel::Encontrado).data().toString(), QString::fromUtf8(row.found));
    // ShowLineOf(0) opens the detail of the first visible row, the only one under the file filter.
    list.ShowLineOf(0);
    const QString detail = list.linhaMostrada->toPlainText();
    const QString numbers = QStringLiteral("Esperado: %1 · encontrado: %2").arg(row.expected, row.found);
    // The detail shows "Esperado: x · encontrado: y" only for rows with numbers. A non-empty
    // expected string decides it.
    QCOMPARE(detail.contains(numbers), *row.expected != '\0');
    // For rows without numbers, "Esperado:" must not appear at all, not merely with other values.
    QVERIFY2(!detail.contains(QStringLiteral("Esperado:")) || *row.expected != '\0', qPrintable(detail));
  }
  // Sorted as numbers: the rows with none first.
  list.cbArquivo->setCurrentIndex(0);
  list.tabela->sortByColumn(ErrorListModel::Encontrado, Qt::DescendingOrder);
  // Descending by Encontrado puts "14" before "4", which proves numeric order, since as text "4"
  // would sort above "14".
  QCOMPARE(model->index(0, ErrorListModel::Encontrado).data().toString(), QStringLiteral("14"));
  QCOMPARE(model->index(1, ErrorListModel::Encontrado).data().toString(), QStringLiteral("4"));
}

void TestListaErros::countsTellWhatTheTableLeavesOut() {
  // The argument is the most rows kept per file. Three faults are added, the table keeps two, and
  // the text reports "3 erros (2 na tabela)" and "até 2 erros por arquivo".
  validador::ErrorListing listing(2);
  validador::FileListing& a = listing.BeginFile("A_CADASTRO_AGENCIAS.txt");
  a.linhas = 10;
  for (int i = 1; i <= 3; ++i) {
    validador::ListingRow row;
    row.linha = i;
    row.mensagem = "erro";
    // Add places the row in the file begun last, A_CADASTRO_AGENCIAS.txt here.
    listing.Add(row);
  }
  a.linhasComErro = 3;
  // A file marked ausente is reported as "não existe", with no counts.
  listing.BeginFile("Y_OBSERVACOES.txt").ausente = true;
  QCOMPARE(TfrmListaErros::CountsText(listing),
           QStringLiteral("A_CADASTRO_AGENCIAS.txt: 3 linhas com erro, 3 erros (2 na tabela) · "
                          "Y_OBSERVACOES.txt: não existe. A tabela guarda até 2 erros por arquivo."));
}

// Before any check there is nothing to list: no window is created and the menu action stays
// disabled.
void TestListaErros::nothingToShowBeforeACheck() {
  ShownWindow window;
  window->MostraListaDeErros();
  QVERIFY(window->ListaDeErros() == nullptr);
  QVERIFY(!window->actListaErros->isEnabled());
}

// The rule filter speaks words; the faults of files the check never reached (the
// identification file of another case stopped it) are listed, marked and greyed.
void TestListaErros::rulesInWordsAndFilesTheCheckNeverReached() {
  ExampleWithFaults example;
  std::string header = testsupport::ReadAll((example.folder / "I_IDENTIFICA_DADOS.txt").string());
  // Swaps the case number in the identification file for another. The file must contain kCase, or
  // find returns npos and replace throws.
  header.replace(header.find(kCase), kCase.size(), "2024.9999-9");
  example.dir.Write("entrega/I_IDENTIFICA_DADOS.txt", header);
  ShownWindow window;
  ModalAnswerer answerer;
  CheckAllFiles(*window, example.Path());
  window->MostraListaDeErros();
  TfrmListaErros& list = *window->ListaDeErros();
  QStringList rules;
  // Starts at 1 to skip the show-everything entry at index 0.
  for (int i = 1; i < list.cbRegra->count(); ++i) rules << list.cbRegra->itemText(i);
  for (const QString& rule : rules) {
    // Every rule the filter offers must be one of these six words, never a raw code.
    QVERIFY2((QStringList{QStringLiteral("arquivo inteiro"), QStringLiteral("codificação"),
                          QStringLiteral("banco"), QStringLiteral("letra"), QStringLiteral("n.º de campos"),
                          QStringLiteral("campo")})
                 .contains(rule),
             qPrintable(rule));
  }
  QVERIFY(rules.contains(QStringLiteral("n.º de campos")));
  const QAbstractItemModel* model = list.tabela->model();
  // Files the check never reached appear in the file filter with the suffix "(fora da
  // verificação)". Their row's message is drawn dark grey.
  list.cbArquivo->setCurrentText(QStringLiteral("A_CADASTRO_AGENCIAS.txt (fora da verificação)"));
  QCOMPARE(model->rowCount(), 1);
  QCOMPARE(model->index(0, ErrorListModel::Regra).data().toString(), QStringLiteral("n.º de campos"));
  QCOMPARE(model->index(0, ErrorListModel::Mensagem).data(Qt::ForegroundRole).value<QColor>(),
           QColor(Qt::darkGray));
  list.cbArquivo->setCurrentText(QStringLiteral("I_IDENTIFICA_DADOS.txt"));
  QCOMPARE(model->index(0, ErrorListModel::Arquivo).data().toString(),
           QStringLiteral("I_IDENTIFICA_DADOS.txt"));
  // The identification file was reached, so its cells set no foreground colour.
  QVERIFY(!model->index(0, ErrorListModel::Arquivo).data(Qt::ForegroundRole).isValid());
  // The counts label also names unreached files with the same suffix.
  QVERIFY(list.lblContagens->text().contains(
      QStringLiteral("B_CADASTRO_DEPOSITANTES_FAVORECIDOS.txt (fora da verificação)")));
}

void TestListaErros::savedTableFollowsItsFilter_data() {
  QTest::addColumn<QString>("rule");  // empty: no filter
  QTest::newRow("sem filtro: a lista inteira") << QString();
  QTest::newRow("regra campo, linhas em ordem decrescente") << QStringLiteral("campo");
}

// "Salvar…" with a filter on writes the rows the table shows, in its order, and says so
// under the table; with none, the whole listing, byte for byte the command line's.
void TestListaErros::savedTableFollowsItsFilter() {
  QFETCH(QString, rule);
  ExampleWithFaults example;
  ShownWindow window;
  ModalAnswerer answerer;
  CheckAllFiles(*window, example.Path());
  window->MostraListaDeErros();
  TfrmListaErros& list = *window->ListaDeErros();
  if (!rule.isEmpty()) list.cbRegra->setCurrentText(rule);
  // The table is sorted descending by line in both cases, so the unfiltered case shows that
  // sorting alone does not change what is saved.
  list.tabela->sortByColumn(ErrorListModel::Linha, Qt::DescendingOrder);
  const std::string saved = example.dir.File("tabela.csv");
  // Replaces the save dialog with a chooser that always returns tabela.csv in CSV format, so no
  // dialog opens.
  window->SetListingSaveChooser([&](QWidget*, const QString&) {
    return std::optional<validador::ui::ListingSaveChoice>(
        validador::ui::ListingSaveChoice{Q(saved), validador::ListingFormat::Csv});
  });

  QTest::mouseClick(qobject_cast<QPushButton*>(list.btnSalvar), Qt::LeftButton);

  // A successful save raises no message box; it only shows lblGravado.
  QVERIFY(answerer.Boxes().empty());
  QVERIFY(list.lblGravado->isVisible());
  if (rule.isEmpty()) {
    const std::string cli = example.dir.File("cli.csv");
    // Writes cli.csv; the rows returned are not needed, only the file's bytes.
    CliRows(example.Path(), cli);
    QCOMPARE(testsupport::ReadAll(saved), testsupport::ReadAll(cli));
    QVERIFY(list.lblGravado->text().startsWith(QStringLiteral("Lista de erros gravada em ")));
    return;
  }
  const QList<QStringList> shown = TableRows(list);
  QCOMPARE(shown.size(), 3);
  // With a filter, the saved rows are exactly the three shown, in the table's descending order,
  // once rule codes are put in words.
  QCOMPARE(InTheTablesWords(CsvRecords(testsupport::ReadAll(saved))), shown);
  // Saved beside the delivery's folder, not in it: the line says so and opens the folder.
  const QString text = list.lblGravado->text();
  // The line states the row count and the rule, and warns that the folder is not the proposed one,
  // quoting that folder with native separators and HTML-escaped.
  QVERIFY2(text.contains(QStringLiteral("as 3 linhas que a tabela mostra (regra campo).<br>Atenção: não é a "
                                        "pasta proposta (%1).")
                             .arg(QDir::toNativeSeparators(example.Path()).toHtmlEscaped())),
           qPrintable(text));
  QStringList opened;
  // Replaces the folder opener with one that records its argument and reports success, so no file
  // manager starts.
  window->SetFolderOpener([&](const QString& folder) {
    opened << folder;
    return true;
  });
  // The "pasta" link opens the folder that holds the saved file.
  emit list.lblGravado->linkActivated(QStringLiteral("pasta"));
  QCOMPARE(opened, QStringList{QFileInfo(Q(saved)).absolutePath()});
}

void TestListaErros::opensBesideTheMainWindow_data() {
  QTest::addColumn<QRect>("main");
  QTest::addColumn<QPoint>("expected");
  // PlaceBeside returns the top-left corner on a 1920×1080 screen. First to the right:
  // 100+902=1002, and 1002+900=1902 fits. Else to the left: 1000-900=100.
  QTest::newRow("à direita") << QRect(100, 50, 902, 701) << QPoint(1002, 50);
  QTest::newRow("à esquerda") << QRect(1000, 50, 902, 701) << QPoint(100, 50);
  // Neither side fits: 500+902+900 exceeds 1920 and 500-900 is negative. So x becomes
  // 1920-900=1020, the rightmost place that fits.
  QTest::newRow("nem um nem outro: o mais à direita") << QRect(500, 50, 902, 701) << QPoint(1020, 50);
  // The bottom would be 900+500=1400, past 1080, so y rises to 1080-500=580 while x stays beside
  // the window.
  QTest::newRow("embaixo da tela: sobe") << QRect(100, 900, 902, 701) << QPoint(1002, 580);
}

void TestListaErros::opensBesideTheMainWindow() {
  QFETCH(QRect, main);
  QFETCH(QPoint, expected);
  // A fixed screen keeps the results independent of the machine's real display.
  const QRect screen(0, 0, 1920, 1080);
  QCOMPARE(validador::ui::PlaceBeside(main, QSize(900, 500), screen), expected);
}

// QTEST_MAIN creates the application and runs every private slot. The .moc include is needed
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestListaErros)
#include "TfrmListaErrosTest.moc"
