// The error listing in the main window: the lines with faults of each file after a check,
// "Salvar lista de erros…" writing what `validador-cli check --errors` writes, when the
// action is offered, a save that cannot be written, and the texts and choices behind it.

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ios>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "UiSupport.h"
#include "platform/FileSystem.h"
#include "support/Delivery.h"
#include "support/RunProcess.h"
#include "ui/ListingSaveDialog.h"
#include "ui/ListingSummary.h"
#include "validation/listing/ListingWorkbook.h"
#if VALIDADOR_WORKBOOK_READER
#include "support/WorkbookReader.h"
#endif

using testsupport::TempDir;
using uitest::ModalAnswerer;
using uitest::Q;
using uitest::ShownWindow;
using validador::ErrorListing;
using validador::ListingFormat;
using validador::ui::ListingSaveChoice;
using validador::ui::TfrmCarga;

// Registers ListingFormat with Qt's meta-type system so that QTest::addColumn<ListingFormat> and
// QFETCH can carry it in the data-driven rows below; without it those data tables would not
// compile.
Q_DECLARE_METATYPE(validador::ListingFormat)

namespace {

// The window and the command line get the same case and bank, so their listings can be compared
// byte for byte; the case also names the suggested file, "Erros-" followed by kCase and ".csv".
const std::string kCase = "2024.0042-7";
const std::string kBank = "987";

// A copy of the example delivery with faults, so that nothing is written into the sources.
struct ExampleWithFaults {
  // Runs after the member initializers, so dir and folder already exist here. Only the top level
  // of the example folder is copied, each entry straight into folder with its own name.
  ExampleWithFaults() {
    const std::filesystem::path source =
        std::filesystem::path(VALIDADOR_SOURCE_DIR) / "examples" / "entrega-com-erros";
    for (const auto& entry : std::filesystem::directory_iterator(source)) {
      std::filesystem::copy_file(entry.path(), folder / entry.path().filename());
    }
  }
  // Built with '/' whatever the platform; tests that compare against shown text pass it through
  // QDir::toNativeSeparators first.
  QString Path() const { return Q(dir.Path().string()) + QStringLiteral("/entrega"); }
  std::vector<std::string> Names() const {
    std::vector<std::string> names = validador::platform::DirectoryEntries(folder.string());
    // Sorted so that a before/after comparison of the folder does not depend on the order the
    // directory listing returns.
    std::sort(names.begin(), names.end());
    return names;
  }

  // Declared before folder on purpose: members are initialized in declaration order, so folder's
  // initializer can already use dir.
  TempDir dir;
  std::filesystem::path folder = [this] {
    std::filesystem::path made = dir.Path() / "entrega";
    std::filesystem::create_directory(made);
    return made;
  }();
};

void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

void CheckAllFiles(TfrmCarga& window, const QString& folder) {
  uitest::Type(window.edtNrCaso, Q(kCase));
  uitest::Type(window.edtNrBanco, Q(kBank));
  window.dlb1->SetDirectory(folder);
  Click(window.btnAbreTodos);
}

// "Salvar lista de erros…" as the log box's context menu offers it.
QAction* SaveActionInLogMenu(TfrmCarga& window, std::unique_ptr<QMenu>& menu) {
  // The menu is owned by the caller's unique_ptr, so the returned action stays valid as long as
  // that pointer holds the menu. The action is matched by its objectName, not its text; when none
  // matches the result is nullptr.
  menu.reset(window.redtResultado->CreateLogContextMenu(QPoint(5, 5)));
  for (QAction* action : menu->actions()) {
    if (action->objectName() == QLatin1String("salvarListaErros")) return action;
  }
  return nullptr;
}

// What the command line writes with --errors for the same delivery.
std::string CliListing(const QString& folder, const std::string& listingPath) {
  // Same case, bank and folder as CheckAllFiles. An exit code other than 1 only logs a warning;
  // the listing file is read anyway, so a failed run shows up as a mismatch in the caller's
  // comparison.
  const testsupport::ProcessResult run = testsupport::RunProcess(
      VALIDADOR_CLI_PATH,
      {"check", folder.toStdString(), "--case", kCase, "--bank", kBank, "--errors", listingPath});
  if (run.exitCode != 1) qWarning("validador-cli ended with %d: %s", run.exitCode, run.err.c_str());
  return testsupport::ReadAll(listingPath);
}

// The lines with faults of each file, by the type letter, from the JSON Lines summaries.
QString LinesWithFaultsFromSummaries(const std::string& jsonLines) {
  // Captures the first character of the "arquivo" value, the type letter, and the digits of
  // "linhas_com_erro", only on lines that also carry "regra":"resumo". For example, a summary for
  // A_CADASTRO_AGENCIAS.txt with "linhas_com_erro":1 gives "A 1". A comma must follow the digits,
  // so the field cannot be the object's last one. It is static so it is compiled only once.
  static const QRegularExpression summary(
      QStringLiteral("\"arquivo\":\"(.)[^\"]*\",.*\"regra\":\"resumo\".*\"linhas_com_erro\":(\\d+),"));
  QStringList parts;
  for (const QString& line : Q(jsonLines).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    const QRegularExpressionMatch match = summary.match(line);
    if (match.hasMatch()) parts << match.captured(1) + QLatin1Char(' ') + match.captured(2);
  }
  // Parts keep the order of the summaries in the file. With no summary lines the result is the
  // prefix alone.
  return QStringLiteral("Linhas com erro: ") + parts.join(QStringLiteral(" · "));
}

// Builds the per-file counts that summaryTexts writes over the entries the listing itself began.
validador::FileListing FileWith(std::string name, std::int64_t lines, std::int64_t withFaults,
                                std::int64_t faults) {
  validador::FileListing file;
  file.arquivo = std::move(name);
  file.linhas = lines;
  file.linhasComErro = withFaults;
  file.erros = faults;
  return file;
}

// "Salvar lista de erros…" (`save` "lista") or "Salvar log…" (`save` "log") into `path`, as
// if chosen in the save dialog.
void SaveAs(TfrmCarga& window, const QString& save, const QString& path) {
  // Any value other than "lista" takes the log branch. The listing chooser hands back the path as
  // given with the CSV format, so no extension is added on this route.
  if (save == QLatin1String("lista")) {
    window.SetListingSaveChooser([path](QWidget*, const QString&) {
      return std::optional<ListingSaveChoice>(ListingSaveChoice{path, ListingFormat::Csv});
    });
    window.SalvarListaDeErros();
  } else {
    window.redtResultado->SetSaveChooser(
        [path](QWidget*, const QString&) { return std::optional<QString>(path); });
    window.redtResultado->SaveLogAs();
  }
}

}  // namespace

// Each private slot is one test; a slot ending in _data supplies the rows its namesake runs once
// each.
class TestListagem : public QObject {
  Q_OBJECT

 private slots:
  void linesWithFaultsOfEachFileAreShown();
  void savedListingIsTheCommandLines_data();
  void savedListingIsTheCommandLines();
  void rowsAreCappedAndCountsAreWhole();
  void cancelledSaveWritesNothing();
  void offeredOnlyAfterACheckThatRanToItsEnd_data();
  void offeredOnlyAfterACheckThatRanToItsEnd();
  void saveThatCannotBeWrittenIsShown_data();
  void saveThatCannotBeWrittenIsShown();
  void saveOverAFileOfTheDeliveryIsRefused_data();
  void saveOverAFileOfTheDeliveryIsRefused();
  void formatOfTheChosenName_data();
  void formatOfTheChosenName();
  void summaryTexts();
  void savesSayWhereTheyWent_data();
  void savesSayWhereTheyWent();
};

void TestListagem::linesWithFaultsOfEachFileAreShown() {
  ExampleWithFaults example;
  ShownWindow window;
  // Records the message boxes the window shows and answers them, so a check never blocks the test
  // on a modal dialog.
  ModalAnswerer answerer;

  CheckAllFiles(*window, example.Path());

  // The command line's summaries count the missing Y file's lines as 0; the window says it is
  // not there.
  const QString expected = QStringLiteral("Linhas com erro: I 0 · A 1 · B 1 · C 0 · E 1 · O 1 · T 1 · Y —");
  // The window's expected text is turned into the command line's form by replacing "Y —" with "Y
  // 0", so one string checks both sides.
  QCOMPARE(LinesWithFaultsFromSummaries(CliListing(example.Path(), example.dir.File("cli.jsonl"))),
           QString(expected).replace(QStringLiteral("Y —"), QStringLiteral("Y 0")));
  QVERIFY(window->lblLinhasComErro->isVisible());
  QCOMPARE(window->lblLinhasComErro->text(), expected);
  // The whole table, every file's name and its faults, in the tooltip.
  const QString details = window->lblLinhasComErro->toolTip();
  QVERIFY2(details.contains(QStringLiteral("Y_OBSERVACOES.txt")), qPrintable(details));
  QVERIFY(details.contains(QStringLiteral("Salvar lista de erros")));
  // Its context menu and the progress line's offer the save too.
  for (QLabel* label : {window->lblLinhasComErro, window->lblProgressoGeral}) {
    // With Qt::ActionsContextMenu a right click shows the widget's own actions, so adding
    // actSalvarListaErros to each label is what puts the save in their menus.
    QCOMPARE(label->contextMenuPolicy(), Qt::ActionsContextMenu);
    QVERIFY(label->actions().contains(window->actSalvarListaErros));
  }
  QVERIFY(window->actSalvarListaErros->isEnabled());
  // Beside the line total, clear of it and of the boxes around.
  const QRect place = window->lblLinhasComErro->geometry();
  for (QWidget* other : {static_cast<QWidget*>(window->lblTotReg), static_cast<QWidget*>(window->Label14),
                         static_cast<QWidget*>(window->FEdit), static_cast<QWidget*>(window->dlb1),
                         static_cast<QWidget*>(window->QuantidadeLabels[0])}) {
    QVERIFY2(!place.intersects(other->geometry()), qPrintable(other->objectName()));
  }
  QVERIFY(window->GroupBox4->rect().contains(place));
  // The log box is the same as the command line's without the listing.
  QStringList cliLines;
  // Only the text of each styled CLI line is kept, the style is ignored. The window's lines pass
  // through uitest::MaskElapsed before the comparison; the command line's are taken as they come.
  for (const auto& [style, text] : uitest::CliStyledLog(
           {"check", example.Path().toStdString(), "--case", kCase, "--bank", kBank, "--styled"})) {
    cliLines << text;
  }
  QStringList shown;
  for (const QString& line : window->redtResultado->LinesAsShown()) shown << uitest::MaskElapsed(line);
  QCOMPARE(shown, cliLines);
}

// One sheet's XML from a workbook, unzipped.
// A part of the workbook's zip, inflated (empty when it is missing or the build writes no
// workbooks).
QByteArray SheetXml(const QString& workbook, const char* sheet) {
#if VALIDADOR_WORKBOOK_READER
  // Looks the sheet up by its path inside the zip. A missing part gives an empty array, which
  // later fails the "<sheetData>" check rather than comparing two empties.
  const testsupport::Workbook read = testsupport::ReadWorkbook(workbook.toStdString());
  const auto part = read.parts.find(sheet);
  return part == read.parts.end() ? QByteArray() : QByteArray::fromStdString(part->second);
#else
  (void)workbook;
  (void)sheet;
  return {};
#endif
}

// Two rows always, three when the workbook writer is built in; each row saves in one format and
// compares it with the command line's output in that same format.
void TestListagem::savedListingIsTheCommandLines_data() {
  QTest::addColumn<ListingFormat>("format");
  QTest::addColumn<QString>("name");
  QTest::newRow("CSV") << ListingFormat::Csv << "lista.csv";
  QTest::newRow("JSON Lines") << ListingFormat::JsonLines << "lista.jsonl";
  // A build without the workbook writer offers no workbook.
  if (validador::WorkbookAvailable()) QTest::newRow("planilha") << ListingFormat::Workbook << "lista.xlsx";
}

void TestListagem::savedListingIsTheCommandLines() {
  QFETCH(ListingFormat, format);
  QFETCH(QString, name);
  ExampleWithFaults example;
  ShownWindow window;
  ModalAnswerer answerer;
  CheckAllFiles(*window, example.Path());
  const QString path = Q(example.dir.File(name.toStdString()));
  QStringList suggestions;
  // Records every suggestion the window passes to the chooser and answers with the row's path and
  // format, without any dialog.
  window->SetListingSaveChooser([&](QWidget*, const QString& suggested) {
    suggestions << suggested;
    return std::optional<ListingSaveChoice>(ListingSaveChoice{path, format});
  });
  std::unique_ptr<QMenu> menu;
  QAction* save = SaveActionInLogMenu(*window, menu);
  QVERIFY(save != nullptr);
  QVERIFY(save->isEnabled());

  // Triggered through the log box's menu, so the menu's action and the window's save are the same
  // path.
  save->trigger();

  // Proposed as Qt writes paths; the dialog shows it with the system's separators.
  QCOMPARE(suggestions, QStringList{QDir::fromNativeSeparators(example.Path()) +
                                    QStringLiteral("/Erros-2024.0042-7.csv")});
  const std::string saved = uitest::ReadFileBytes(path);
  QVERIFY(!saved.empty());
  const std::string cliPath = example.dir.File("cli-" + name.toStdString());
  const std::string cli = CliListing(example.Path(), cliPath);
  // Workbooks are compared sheet by sheet, not byte by byte, since the files differ in the
  // "Entrega" sheet; only sheet1 and sheet2 are compared. "PK" is the zip signature every workbook
  // starts with.
  if (format == ListingFormat::Workbook) {
    // The sheets "Erros" and "Resumo" alike; "Entrega" holds the time each was written.
    QCOMPARE(saved.substr(0, 2), std::string("PK"));
    for (const char* sheet : {"xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml"}) {
      const QByteArray ours = SheetXml(path, sheet);
      QVERIFY(ours.contains("<sheetData>"));
      QCOMPARE(ours, SheetXml(Q(cliPath), sheet));
    }
  } else {
    QCOMPARE(saved, cli);
  }
  // Saved beside the delivery's folder, not in it: the box that tells where says so.
  QCOMPARE(answerer.Boxes().size(), std::size_t{1});
  QVERIFY2(answerer.Boxes().front().text.startsWith(
               QStringLiteral("Lista de erros gravada na pasta %1 como %2.")
                   .arg(QDir::toNativeSeparators(Q(example.dir.Path().string())), name)),
           qPrintable(answerer.Boxes().front().text));
}

// A file with more faults than the listing keeps: the saved rows stop where the command
// line's do by default, the lines with faults shown count them all.
void TestListagem::rowsAreCappedAndCountsAreWhole() {
  // 1003 faulty A lines, more than the cap the tooltip states as 1.000 per file. Each line holds
  // only the type and the bank, so each one is faulty.
  constexpr int kBadLines = 1003;
  testsupport::Delivery delivery(kCase, kBank, 2);
  const std::vector<std::string> lines(kBadLines, "A\t" + kBank + "\tsem campos");
  delivery.WriteLines(validador::rtA, lines);
  delivery.WriteHeader();
  const QString folder = Q(delivery.dir.Path().string());
  ShownWindow window;
  ModalAnswerer answerer;
  const QString path = Q(delivery.dir.File("lista.csv"));
  window->SetListingSaveChooser([&](QWidget*, const QString&) {
    return std::optional<ListingSaveChoice>(ListingSaveChoice{path, ListingFormat::Csv});
  });

  // The chooser is installed before the check here; the save is then called directly, not through
  // a menu.
  CheckAllFiles(*window, folder);
  window->SalvarListaDeErros();

  const std::string saved = uitest::ReadFileBytes(path);
  QCOMPARE(saved, CliListing(folder, delivery.dir.File("cli.csv")));
  // Each saved row for the A file carries its name followed by the ';' separator, so this count is
  // the number of A rows, which must equal the listing's default cap, while the label shows the
  // full 1.003.
  QCOMPARE(Q(saved).count(QStringLiteral("A_CADASTRO_AGENCIAS.txt;")),
           static_cast<qsizetype>(ErrorListing::kDefaultMaxErrors));
  QVERIFY2(
      window->lblLinhasComErro->text().startsWith(QStringLiteral("Linhas com erro: I 0 · A 1.003 · B 0")),
      qPrintable(window->lblLinhasComErro->text()));
  QVERIFY(window->lblLinhasComErro->toolTip().contains(
      QStringLiteral("A lista de erros guarda os 1.000 primeiros erros de cada arquivo.")));
}

// A chooser that returns no choice cancels the save: it is asked once, the folder's names are
// unchanged, no box appears and the listing can still be saved later.
void TestListagem::cancelledSaveWritesNothing() {
  ExampleWithFaults example;
  ShownWindow window;
  ModalAnswerer answerer;
  CheckAllFiles(*window, example.Path());
  const std::vector<std::string> before = example.Names();
  int asked = 0;
  window->SetListingSaveChooser([&](QWidget*, const QString&) {
    ++asked;
    return std::optional<ListingSaveChoice>();
  });

  window->SalvarListaDeErros();

  QCOMPARE(asked, 1);
  QCOMPARE(example.Names(), before);
  QVERIFY(answerer.Boxes().empty());
  QVERIFY(window->ListingAvailable());
}

// "nada" never checks; every other row first runs a full check, then the action that must withdraw
// the listing.
void TestListagem::offeredOnlyAfterACheckThatRanToItsEnd_data() {
  QTest::addColumn<QString>("after");
  QTest::newRow("antes de verificar") << "nada";
  QTest::newRow("depois de Limpa Tela") << "Limpa Tela";
  QTest::newRow("depois de Confere Hash") << "Confere Hash";
  QTest::newRow("verificação encerrada por erro") << "erro";
  QTest::newRow("caso em branco") << "caso em branco";
}

void TestListagem::offeredOnlyAfterACheckThatRanToItsEnd() {
  QFETCH(QString, after);
  ExampleWithFaults example;
  ShownWindow window;
  ModalAnswerer answerer;
  int asked = 0;
  window->SetListingSaveChooser([&](QWidget*, const QString&) {
    ++asked;
    return std::optional<ListingSaveChoice>();
  });
  // Answers the Confere Hash question with a default choice so the command runs without a dialog.
  window->SetConfereHashQuestion([](QWidget*, const QString&) {
    return std::optional<validador::ui::ConfereHashChoice>(validador::ui::ConfereHashChoice{});
  });
  if (after != QLatin1String("nada")) {
    CheckAllFiles(*window, example.Path());
    QVERIFY(window->ListingAvailable());
  }
  if (after == QLatin1String("Limpa Tela")) Click(window->btnLimpaTela);
  if (after == QLatin1String("Confere Hash")) Click(window->btnConfereHash);
  if (after == QLatin1String("erro")) {
    // A declared count that is no number ends the check with an error box.
    std::string header = testsupport::ReadAll((example.folder / "I_IDENTIFICA_DADOS.txt").string());
    // The copied header must end a line with a tab and 3; otherwise rfind yields npos and
    // std::string::replace throws std::out_of_range. Four characters are replaced, so line endings
    // stay intact.
    header.replace(header.rfind("\t3\r\n"), 4, "\tx\r\n");
    // Overwrites the copy inside the temp folder, not the example in the sources.
    example.dir.Write("entrega/I_IDENTIFICA_DADOS.txt", header);
    Click(window->btnAbreTodos);
    QVERIFY(!answerer.Boxes().empty());
  }
  if (after == QLatin1String("caso em branco")) {
    window->edtNrCaso->clear();
    Click(window->btnAbreTodos);
  }
  std::unique_ptr<QMenu> menu;
  QAction* save = SaveActionInLogMenu(*window, menu);
  QVERIFY(save != nullptr);

  // Both the menu action and the direct call are tried; asked staying 0 proves neither reached the
  // chooser.
  save->trigger();
  window->SalvarListaDeErros();

  QVERIFY(!window->ListingAvailable());
  QVERIFY(!save->isEnabled());
  QVERIFY(!window->lblLinhasComErro->isVisible());
  QVERIFY(window->lblLinhasComErro->toolTip().isEmpty());
  QCOMPARE(asked, 0);
}

// Four targets that cannot be written: a missing parent folder, a file where a folder should be,
// an existing folder at the file's own path, and a folder without write permission.
void TestListagem::saveThatCannotBeWrittenIsShown_data() {
  QTest::addColumn<QString>("where");
  QTest::newRow("pasta que não existe") << "sem-pasta/lista.csv";
  QTest::newRow("arquivo no lugar da pasta") << "I_IDENTIFICA_DADOS.txt/lista.csv";
  QTest::newRow("pasta existente no lugar do arquivo") << "pasta-ocupada";
  QTest::newRow("pasta sem permissão de escrita") << "somente-leitura/lista.csv";
}

void TestListagem::saveThatCannotBeWrittenIsShown() {
  QFETCH(QString, where);
  ExampleWithFaults example;
  // Both folders exist in every row, so Names() is the same before and after whichever target is
  // chosen.
  std::filesystem::create_directory(example.folder / "pasta-ocupada");
  std::filesystem::create_directory(example.folder / "somente-leitura");
  if (where.startsWith(QLatin1String("somente-leitura"))) {
#ifdef _WIN32
    QSKIP("a folder's permissions do not keep files out on Windows");
#else
    // Mode 0555 leaves read and search but no write for anyone; root ignores that, hence the skip.
    if (::geteuid() == 0) QSKIP("root writes into a folder without write permission");
    ::chmod((example.folder / "somente-leitura").c_str(), 0555);
#endif
  }
  ShownWindow window;
  ModalAnswerer answerer;
  CheckAllFiles(*window, example.Path());
  // Taken after the check, so only what the failed save might write can change it.
  const std::vector<std::string> before = example.Names();
  // Built with '/'; the expected message shows the same path with the system's separators.
  const QString path = example.Path() + QLatin1Char('/') + where;
  window->SetListingSaveChooser([&](QWidget*, const QString&) {
    return std::optional<ListingSaveChoice>(ListingSaveChoice{path, ListingFormat::Csv});
  });
  const std::size_t boxesBefore = answerer.Boxes().size();

  window->SalvarListaDeErros();

  QCOMPARE(answerer.Boxes().size(), boxesBefore + 1);
  const uitest::BoxSeen& box = answerer.Boxes().back();
  QCOMPARE(box.title, QStringLiteral("Salvar lista de erros"));
  QVERIFY2(
      box.text.startsWith(
          QStringLiteral("Não foi possível gravar o arquivo \"%1\": ").arg(QDir::toNativeSeparators(path))),
      qPrintable(box.text));
  QCOMPARE(box.icon, QMessageBox::Warning);
  QCOMPARE(example.Names(), before);
  // The occupied folder must still be a folder and empty: the failed save neither replaced it nor
  // wrote into it.
  QVERIFY(QFileInfo(example.Path() + QStringLiteral("/pasta-ocupada")).isDir());
  QVERIFY(validador::platform::DirectoryEntries((example.folder / "pasta-ocupada").string()).empty());
  QVERIFY(validador::platform::DirectoryEntries((example.folder / "somente-leitura").string()).empty());
  // The listing stays, to be saved elsewhere.
  QVERIFY(window->ListingAvailable());
#ifndef _WIN32
  ::chmod((example.folder / "somente-leitura").c_str(), 0755);
#endif
}

// Each row names the save, the path chosen and the delivery file that path reaches; the link rows
// exist only where symbolic links are made here.
void TestListagem::saveOverAFileOfTheDeliveryIsRefused_data() {
  QTest::addColumn<QString>("save");    // "lista" or "log"
  QTest::addColumn<QString>("target");  // in the delivery's folder
  QTest::addColumn<QString>("input");   // the file of the delivery it is
  QTest::newRow("lista sobre um arquivo da entrega") << "lista"
                                                     << "A_CADASTRO_AGENCIAS.txt"
                                                     << "A_CADASTRO_AGENCIAS.txt";
  QTest::newRow("lista sobre o HASHV.txt") << "lista"
                                           << "HASHV.txt"
                                           << "HASHV.txt";
  QTest::newRow("log sobre um arquivo da entrega") << "log"
                                                   << "E_EXTRATO_BANCARIO.txt"
                                                   << "E_EXTRATO_BANCARIO.txt";
#ifndef _WIN32
  QTest::newRow("lista num link para um arquivo da entrega") << "lista"
                                                             << "link.csv"
                                                             << "T_CADASTRO_TITULARES.txt";
  QTest::newRow("log num link para o HASHV.txt") << "log"
                                                 << "link.txt"
                                                 << "HASHV.txt";
#endif
}

// Neither the listing nor the log is saved over a file the check read, however it is named:
// a notice names the file and nothing is written.
void TestListagem::saveOverAFileOfTheDeliveryIsRefused() {
  QFETCH(QString, save);
  QFETCH(QString, target);
  QFETCH(QString, input);
  ExampleWithFaults example;
  // Gives the copy a HASHV.txt with known content; the braces close the stream, flushing it,
  // before the window reads the folder.
  const std::string manifest = (example.folder / "HASHV.txt").string();
  { std::ofstream(manifest, std::ios::binary) << "OLD\r\n"; }
#ifndef _WIN32
  // Link rows make a symbolic link inside the delivery folder that points at the input file; the
  // refusal must name the file it points at, not the link.
  if (target.startsWith(QLatin1String("link"))) {
    std::filesystem::create_symlink(example.folder / input.toStdString(),
                                    example.folder / target.toStdString());
  }
#endif
  ShownWindow window;
  ModalAnswerer answerer;
  CheckAllFiles(*window, example.Path());
  const std::string inputPath = (example.folder / input.toStdString()).string();
  const std::string before = testsupport::ReadAll(inputPath);
  const QString path = example.Path() + QLatin1Char('/') + target;
  const std::size_t boxesBefore = answerer.Boxes().size();

  SaveAs(*window, save, path);

  QCOMPARE(answerer.Boxes().size(), boxesBefore + 1);
  const uitest::BoxSeen& box = answerer.Boxes().back();
  QCOMPARE(box.title, save == QLatin1String("lista") ? QStringLiteral("Salvar lista de erros")
                                                     : QStringLiteral("Salvar log"));
  // The message names inputPath, the file reached, in native separators, for both direct and
  // linked targets.
  QCOMPARE(box.text, QStringLiteral("\"%1\" é um arquivo da entrega: não pode ser substituído.")
                         .arg(QDir::toNativeSeparators(Q(inputPath))));
  QCOMPARE(box.icon, QMessageBox::Warning);
  // The protected file's bytes must be unchanged.
  QCOMPARE(testsupport::ReadAll(inputPath), before);
}

// Worked cases: "/p/e.txt" with the CSV filter becomes "/p/e.txt.csv", since .txt is no listing
// ending; "/p/Erros-1.csv" with the JSON Lines filter becomes "/p/Erros-1.jsonl"; "/p/e.JSONL"
// with the CSV filter keeps its name and gives JsonLines, so a listing ending, in any case, wins
// over the filter.
void TestListagem::formatOfTheChosenName_data() {
  QTest::addColumn<QString>("chosen");
  QTest::addColumn<QString>("filter");
  QTest::addColumn<QString>("path");
  QTest::addColumn<ListingFormat>("format");
  const QString csv = QStringLiteral("CSV (*.csv)");
  const QString jsonl = QStringLiteral("JSON Lines (*.jsonl)");
  QTest::newRow("CSV com o filtro CSV") << "/p/Erros.csv" << csv << "/p/Erros.csv" << ListingFormat::Csv;
  QTest::newRow("sem final, filtro CSV") << "/p/Erros" << csv << "/p/Erros.csv" << ListingFormat::Csv;
  QTest::newRow("sem final, filtro JSON Lines")
      << "/p/Erros" << jsonl << "/p/Erros.jsonl" << ListingFormat::JsonLines;
  QTest::newRow("nome sugerido, filtro JSON Lines")
      << "/p/Erros-1.csv" << jsonl << "/p/Erros-1.jsonl" << ListingFormat::JsonLines;
  QTest::newRow(".jsonl com o filtro CSV") << "/p/e.JSONL" << csv << "/p/e.JSONL" << ListingFormat::JsonLines;
  QTest::newRow("outro final") << "/p/e.txt" << csv << "/p/e.txt.csv" << ListingFormat::Csv;
  QTest::newRow("CSV em maiúsculas") << "/p/E.CSV" << csv << "/p/E.CSV" << ListingFormat::Csv;
  // A build without the workbook writer (the Windows cross-build) offers no workbook.
  if (!validador::WorkbookAvailable()) return;
  const QString xlsx = QStringLiteral("Planilha do Excel (*.xlsx)");
  QTest::newRow("sem final, filtro planilha")
      << "/p/Erros" << xlsx << "/p/Erros.xlsx" << ListingFormat::Workbook;
  QTest::newRow("nome sugerido, filtro planilha")
      << "/p/Erros-1.csv" << xlsx << "/p/Erros-1.xlsx" << ListingFormat::Workbook;
  QTest::newRow(".xlsx com o filtro CSV") << "/p/e.XLSX" << csv << "/p/e.XLSX" << ListingFormat::Workbook;
  QTest::newRow(".jsonl com o filtro planilha")
      << "/p/e.jsonl" << xlsx << "/p/e.jsonl" << ListingFormat::JsonLines;
}

void TestListagem::formatOfTheChosenName() {
  QFETCH(QString, chosen);
  QFETCH(QString, filter);
  QFETCH(QString, path);
  QFETCH(ListingFormat, format);

  // ChoiceOf is called directly, with no dialog and no window.
  const ListingSaveChoice choice = validador::ui::ChoiceOf(chosen, filter);

  QCOMPARE(choice.path, path);
  QCOMPARE(choice.format, format);
  // Every filter used in the rows must be one of those ListingFilters offers, split on ";;", and
  // CSV must come first.
  QVERIFY(validador::ui::ListingFilters().split(QStringLiteral(";;")).contains(filter));
  QVERIFY(validador::ui::ListingFilters().startsWith(QStringLiteral("CSV")));
}

void TestListagem::summaryTexts() {
  // A cap of 2 per file, as the tooltip text checked below states.
  ErrorListing listing(2);
  // With no verdicts the line is empty, and with no files begun the details are empty too.
  QCOMPARE(validador::ui::LinesWithFaultsLine({}), QString());
  QCOMPARE(validador::ui::ListingDetails(listing), QString());
  const std::vector<validador::FileListing> files = {
      FileWith("i_identifica_dados.txt", 1, 0, 0), FileWith("X_E_EXTRATO_BANCARIO.TXT", 1234567, 2345, 2346),
      FileWith("notas.txt", 3, 1, 1)};
  for (const validador::FileListing& file : files) {
    validador::FileListing& begun = listing.BeginFile(file.arquivo);
    // Adds at most two empty faults per file, then overwrites the counts with the larger totals,
    // so the X_E file reports 2346 faults while holding two: enough for the cap sentence to
    // appear.
    for (std::int64_t i = 0; i < std::min<std::int64_t>(file.erros, 2); ++i) listing.Add({});
    begun.linhas = file.linhas;
    begun.linhasComErro = file.linhasComErro;
    begun.erros = file.erros;
  }

  // The letter is the verdict's type, whatever the file is called; a missing file says so.
  std::vector<validador::FileVerdict> verdicts(3);
  verdicts[0].type = validador::rtI;
  verdicts[0].present = true;
  verdicts[1].type = validador::rtE;
  verdicts[1].present = true;
  verdicts[1].nameOnDisk = "notas.txt";
  verdicts[1].lineRows.linesWithError = 2345;
  verdicts[2].type = validador::rtY;
  verdicts[2].lineRows.linesWithError = 7;  // never shown: the file is not there
  QCOMPARE(validador::ui::LinesWithFaultsLine(verdicts),
           QStringLiteral("Linhas com erro: I 0 · E 2.345 · Y —"));
  const QString details = validador::ui::ListingDetails(listing);
  // Counts are written with '.' as the thousands separator: 1234567 becomes "1.234.567".
  QVERIFY2(details.contains(QStringLiteral("1.234.567")), qPrintable(details));
  QVERIFY(details.contains(QStringLiteral("2.346")));
  QVERIFY(details.contains(QStringLiteral("A lista de erros guarda os 2 primeiros erros de cada arquivo.")));

  // One fault under a cap of 10: nothing was cut, so the details leave out the cap sentence.
  ErrorListing uncut(10);
  uncut.BeginFile("A_CADASTRO_AGENCIAS.txt");
  uncut.Add({});
  QVERIFY(!validador::ui::ListingDetails(uncut).contains(QStringLiteral("primeiros erros")));
}

// Both saves, each once in the proposed folder and once elsewhere, with and without pressing
// "Abrir pasta".
void TestListagem::savesSayWhereTheyWent_data() {
  QTest::addColumn<QString>("save");  // "log" or "lista"
  QTest::addColumn<bool>("proposedFolder");
  QTest::addColumn<bool>("openFolder");
  QTest::newRow("log na pasta proposta, Abrir pasta") << "log" << true << true;
  QTest::newRow("log noutra pasta") << "log" << false << false;
  QTest::newRow("lista na pasta proposta") << "lista" << true << false;
  QTest::newRow("lista noutra pasta, Abrir pasta") << "lista" << false << true;
}

// Every save tells the full folder it wrote to and the file's name, offers "Abrir pasta",
// and warns when the file is not in the folder it proposed.
void TestListagem::savesSayWhereTheyWent() {
  QFETCH(QString, save);
  QFETCH(bool, proposedFolder);
  QFETCH(bool, openFolder);
  ExampleWithFaults example;
  ShownWindow window;
  ModalAnswerer answerer;
  CheckAllFiles(*window, example.Path());
  QStringList opened;
  // Records the folder the window asks to open instead of opening it, and reports success.
  window->SetFolderOpener([&](const QString& folder) {
    opened << folder;
    return true;
  });
  // "outra" is a sibling of the delivery folder inside the same temp folder, so it is never the
  // proposed one.
  const QString elsewhere = Q(example.dir.File("outra"));
  QVERIFY(QDir().mkpath(elsewhere));
  const QString folder = proposedFolder ? example.Path() : elsewhere;
  const QString path = folder + QStringLiteral("/salvo.txt");
  const std::size_t boxesBefore = answerer.Boxes().size();
  // The button is named before the save, so the answerer presses it when the notice appears.
  if (openFolder) answerer.PressButton(QStringLiteral("Abrir pasta"));

  SaveAs(*window, save, path);

  // The file must be exactly at the chosen path, ".txt" name included, even for the listing.
  QVERIFY(QFile::exists(path));
  QCOMPARE(answerer.Boxes().size(), boxesBefore + 1);
  const uitest::BoxSeen& box = answerer.Boxes().back();
  QString expected = QStringLiteral("%1 na pasta %2 como salvo.txt.")
                         .arg(save == QLatin1String("lista") ? QStringLiteral("Lista de erros gravada")
                                                             : QStringLiteral("Log gravado"),
                              QDir::toNativeSeparators(folder));
  if (!proposedFolder) {
    expected += QStringLiteral("\nAtenção: não é a pasta proposta (%1).")
                    .arg(QDir::toNativeSeparators(example.Path()));
  }
  QCOMPARE(box.text, expected);
  // Information in the proposed folder, Warning elsewhere; each notice has two buttons, and the
  // opener gets the saved file's absolute folder only when "Abrir pasta" was pressed.
  QCOMPARE(box.icon, proposedFolder ? QMessageBox::Information : QMessageBox::Warning);
  QCOMPARE(box.buttonCount, 2);
  QCOMPARE(opened, openFolder ? QStringList{QFileInfo(path).absolutePath()} : QStringList{});
}

// QTEST_MAIN creates the application and runs every slot; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestListagem)
#include "TfrmCargaListagemTest.moc"
