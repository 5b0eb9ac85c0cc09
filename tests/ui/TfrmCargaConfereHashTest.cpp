// "Confere Hash" in the main window: the chosen folder against its HASHV.txt, with the
// algorithm of the box or found by itself, the manifest itself against a pasted digest, the
// log box like the command line's `verify`, the question and what the window does around
// the command.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <filesystem>

#include "UiSupport.h"
#include "hash/Calchash.h"
#include "layout/UGlobal.h"
#include "support/Delivery.h"
#include "ui/ConfereHashDialog.h"
#include "ui/WindowLook.h"

using testsupport::Delivery;
using uitest::ModalAnswerer;
using uitest::Q;
using uitest::ShownWindow;
using validador::ui::ConfereHashChoice;
using validador::ui::ConfereHashDialog;
using validador::ui::TfrmCarga;

namespace {

// The last line the box shows after a finished check. It is blue, and the log's line count leaves
// it out; refusals and errors end without it.
const QString kClosingLine = QStringLiteral("****              Fim da Verificação              ****");
// The algorithm box's text when nothing has been picked. The audit rows use it to mean "leave the
// box alone", and the cancel test expects it to be still there.
const QString kPrompt = QStringLiteral("Método hash...");

// The delivery's folder as the window keeps it: as Qt writes it ('/' on Windows too).
QString FolderOf(const Delivery& delivery) {
  return QDir::fromNativeSeparators(Q(delivery.dir.Path().string()));
}

// Writes the delivery's HASHV.txt as "Resultado" would (the digests of the files present in
// the order they are checked, CR LF after each) and returns the manifest's own digest.
std::string WriteManifest(const Delivery& delivery, const std::string& algorithm) {
  std::string manifest;
  // Following kProcessingOrder keeps the manifest's lines in the order the check reads the files.
  // A type whose file is absent gets no line at all, so the "sem C e T" row leaves six lines and a
  // tally of 6 OK.
  for (const validador::RecordTypeIndex type : validador::kProcessingOrder) {
    if (!std::filesystem::exists(delivery.PathOf(type))) continue;
    manifest += validador::DigestOfFile(delivery.PathOf(type), algorithm) + "\r\n";
  }
  // The manifest goes into the delivery's own folder, next to the files, where the command looks
  // for it.
  delivery.dir.Write("HASHV.txt", manifest);
  // The digest is taken over the exact bytes written, trailing CR LF included. Anything Prepare
  // appends or changes afterwards therefore no longer matches it.
  return validador::DigestOfBytes(manifest, algorithm);
}

// Changes one byte of the file (before its first comma, where a value keeps it valid).
void ChangeOneByte(const Delivery& delivery, validador::RecordTypeIndex type) {
  std::string bytes = testsupport::ReadAll(delivery.PathOf(type));
  const std::size_t comma = bytes.find(',');
  // With no comma in the file, the first digit from 1 to 9 is used instead. The toggle below
  // always leaves a digit in place.
  const std::size_t at = comma != std::string::npos ? comma - 1 : bytes.find_first_of("123456789");
  bytes[at] = bytes[at] == '5' ? '6' : '5';
  delivery.WriteFile(type, bytes);
}

// Used by the "A e B trocados" row: each file then holds the other's bytes, so both are counted
// TROCADO.
void SwapContents(const Delivery& delivery, validador::RecordTypeIndex a, validador::RecordTypeIndex b) {
  const std::string first = testsupport::ReadAll(delivery.PathOf(a));
  delivery.WriteFile(a, testsupport::ReadAll(delivery.PathOf(b)));
  delivery.WriteFile(b, first);
}

// Writes the manifest, then changes the delivery as `change` says; returns the manifest's
// digest as written (before "HASHV.txt alterado").
std::string Prepare(const Delivery& delivery, const std::string& algorithm, const QString& change) {
  using namespace validador;
  // Removals before WriteManifest keep those files out of the manifest. Changes after it make the
  // files differ from what the manifest lists.
  const QString without = QStringLiteral("sem C e T");
  // "sem C no HASHV.txt" removes C here and writes a new C after the manifest. C then exists but
  // has no line, which gives SEM HASH.
  if (change == QStringLiteral("sem C no HASHV.txt") || change == without) delivery.Remove(rtC);
  if (change == without) delivery.Remove(rtT);
  const std::string digest = WriteManifest(delivery, algorithm);
  const std::string manifestPath = delivery.dir.File("HASHV.txt");
  if (change == QStringLiteral("sem C no HASHV.txt")) delivery.WriteFile(rtC, "C\t001\r\n");
  // startsWith also matches "E alterado, T removido", and the endsWith below matches only that
  // combined row, so one change string can do both.
  if (change.startsWith(QStringLiteral("E alterado"))) ChangeOneByte(delivery, rtE);
  if (change.endsWith(QStringLiteral("T removido"))) delivery.Remove(rtT);
  if (change == QStringLiteral("I alterado")) ChangeOneByte(delivery, rtI);
  if (change == QStringLiteral("I removido")) delivery.Remove(rtI);
  if (change == QStringLiteral("C removido")) delivery.Remove(rtC);
  if (change == QStringLiteral("Y removido")) delivery.Remove(rtY);
  if (change == QStringLiteral("A e B trocados")) SwapContents(delivery, rtA, rtB);
  if (change == QStringLiteral("linhas em branco")) {
    // The two blank lines are added after the digest was taken. That row gives no digest, so it
    // checks only that trailing blank lines are tolerated.
    delivery.dir.Write("HASHV.txt", testsupport::ReadAll(manifestPath) + "\r\n\r\n");
  }
  if (change == QStringLiteral("HASHV.txt alterado")) {
    std::string manifest = testsupport::ReadAll(manifestPath);
    // With md5 each line is 32 hex characters plus CR LF, 34 bytes. Offset 4 * 34 = 136 is the
    // first character of the fifth line. This holds only for md5 with every file present, which is
    // how that row is set up.
    manifest[4 * 34] = manifest[4 * 34] == 'A' ? 'B' : 'A';  // E's line
    delivery.dir.Write("HASHV.txt", manifest);
  }
  // Returning the digest taken before the change lets a row with digestGiven 1 paste the
  // manifest's original digest against an altered manifest.
  return digest;
}

// The digest with its first digit changed.
QString AnotherDigest(QString digest) {
  // '0' becomes '1' and any other first character becomes '0', so the result always differs from
  // the input.
  digest[0] = digest[0] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
  return digest;
}

void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// The box, line by line, against the command line's styled log: text and look.
void ExpectBoxLike(TfrmCarga& window, const std::vector<std::pair<char, QString>>& cli) {
  // Each LineLook carries the line's text, whether one style covers the whole line, its point size
  // and its colour.
  const std::vector<uitest::LineLook> box = uitest::LooksOf(*window.redtResultado);
  // The counts must match before the loop indexes cli by the box's positions.
  QCOMPARE(box.size(), cli.size());
  for (std::size_t i = 0; i < box.size(); ++i) {
    const uitest::LineLook expected = uitest::ExpectedLook(cli[i].first, cli[i].second);
    QCOMPARE(box[i].text, expected.text);
    QVERIFY2(box[i].uniform, qPrintable(box[i].text));
    QCOMPARE(box[i].points, expected.points);
    QCOMPARE(box[i].colour, expected.colour);
  }
}

// The look of the box's line with this text; a null text when there is none.
uitest::LineLook LineWithText(const TfrmCarga& window, const QString& text) {
  // Returns the first line whose text matches exactly.
  for (const uitest::LineLook& line : uitest::LooksOf(*window.redtResultado)) {
    if (line.text == text) return line;
  }
  // A default LineLook has an empty text, so a caller's QCOMPARE on the text fails and shows that
  // no such line exists.
  return {};
}

// These are the five command buttons. The running test adds dlb1 and DriveComboBox1 to reach its
// seven checks.
std::vector<QPushButton*> CommandButtons(TfrmCarga& window) {
  return {window.btnAbreTodos, window.btnAbreUm, window.btnGeraResult, window.btnLimpaTela,
          window.btnConfereHash};
}

}  // namespace

// Each private slot is a Qt Test case. A slot ending in _data supplies the rows for the slot of
// the same name, which reads them with QFETCH.
class TestConfereHash : public QObject {
  Q_OBJECT

 private slots:
  void auditsTheChosenFolderLikeTheCommandLine_data();
  void auditsTheChosenFolderLikeTheCommandLine();
  void theDialogAsksForTheReportsDigest();
  void cancelledQuestionDoesNothing();
  void buttonsAreOffWhileItRunsAndTheFocusComesBack();
  void refusalsAndErrors_data();
  void refusalsAndErrors();
  void dialogShowsFolderAndAlgorithmAndReturnRuns();
  void dialogTakesAnOptionalDigest_data();
  void dialogTakesAnOptionalDigest();
  void progressNamesTheFileInWork();
};

// The line under the group follows the reading as it follows a check: the file begun last,
// the share of all the bytes and the time; then that the reading is over.
void TestConfereHash::progressNamesTheFileInWork() {
  Delivery delivery("2024.001", "001", 3);
  // The manifest is written but the question returns a default choice. The algorithm is therefore
  // found from the manifest and no digest is checked.
  WriteManifest(delivery, "md5");
  ShownWindow window;
  window->dlb1->SetDirectory(FolderOf(delivery));
  window->SetConfereHashQuestion(
      [](QWidget*, const QString&) { return std::optional<ConfereHashChoice>(ConfereHashChoice{}); });
  QStringList shown;
  // Collects every progress text the window emits during the click, in order. Both the middle of
  // the reading and its end can then be checked.
  QObject::connect(&*window, &TfrmCarga::overallProgressShown, &*window,
                   [&](const QString& text) { shown << text; });
  ModalAnswerer answerer;

  Click(window->btnConfereHash);

  // The pattern needs the file number, the total 8, the file name and a percentage of bytes. A
  // single \d is enough because there are eight files.
  const QStringList reading = shown.filter(
      QRegularExpression(QStringLiteral("^Arquivo \\d de 8: [A-Z]_\\w+\\.txt — \\d+ % dos bytes")));
  QVERIFY2(!reading.isEmpty(), qPrintable(shown.join(QLatin1Char('\n'))));
  QVERIFY2(!shown.filter(QStringLiteral("Arquivo 8 de 8: ")).isEmpty(),
           qPrintable(shown.join(QLatin1Char('\n'))));
  // The final message replaces the per-file text and repeats the count of files read.
  QCOMPARE(shown.last(), QStringLiteral("Conferência concluída — 8 arquivos lidos"));
  QCOMPARE(window->lblProgressoGeral->text(), shown.last());
  // The bar ends full and the label keeps the last text emitted.
  QCOMPARE(window->G->value(), window->G->maximum());
}

void TestConfereHash::auditsTheChosenFolderLikeTheCommandLine_data() {
  QTest::addColumn<QString>("manifestAlgorithm");
  QTest::addColumn<QString>("boxText");  // what the algorithm box shows: never used
  QTest::addColumn<QString>("chosen");   // the dialog's algorithm; empty: automático
  QTest::addColumn<QString>("change");   // what happened to the delivery, see Prepare
  // Value 1 pastes the original manifest digest. Value 2 pastes AnotherDigest of it, which never
  // matches.
  QTest::addColumn<int>("digestGiven");  // 0 none, 1 the manifest's, 2 another one
  QTest::addColumn<QString>("expectedLine");
  QTest::addColumn<QString>("expectedStyle");  // "E" error, "N" normal
  QTest::addColumn<QString>("tally");

  // Unless the report's digest confirms HASHV.txt, what it says of the files rests on it
  // alone: the summary says so first, and every file it vouches for says so too.
  const QString unconfirmed = QStringLiteral(" (HASHV.txt não confirmado)");
  // Without a digest, every summary begins with this prefix. Each OK file line also gets the
  // suffix above.
  const QString noDigest = QStringLiteral("HASHV.txt não confirmado (sem o hash do relatório). ");
  const QString differs = QStringLiteral("HASHV.txt não confirmado (difere do hash do relatório). ");
  const QString allOk = QStringLiteral(": 8 OK, 0 ALTERADO, 0 TROCADO, 0 AUSENTE, 0 SEM HASH");
  const QString oneMissing = QStringLiteral(": 7 OK, 0 ALTERADO, 0 TROCADO, 1 AUSENTE, 0 SEM HASH");
  // Eight files in the delivery with nothing changed and nothing pasted: 8 OK, and the algorithm
  // is found from the manifest.
  QTest::newRow("entrega sem mudança, algoritmo achado sozinho")
      << "md5" << kPrompt << ""
      << "" << 0 << "OK E_EXTRATO_BANCARIO.txt" + unconfirmed << "N"
      << noDigest + "Conferência (md5)" + allOk;
  // The box says md5 but the tally reports tiger. The algorithm comes from the manifest, never
  // from the box.
  QTest::newRow("a caixa de algoritmo não conta") << "tiger"
                                                  << "md5"
                                                  << ""
                                                  << "" << 0 << "OK I_IDENTIFICA_DADOS.txt" + unconfirmed
                                                  << "N" << noDigest + "Conferência (tiger)" + allOk;
  QTest::newRow("arquivo alterado, algoritmo escolhido")
      << "sha256" << kPrompt << "sha256"
      << "E alterado" << 0 << "ALTERADO E_EXTRATO_BANCARIO.txt"
      << "E" << noDigest + "Conferência (sha256): 7 OK, 1 ALTERADO, 0 TROCADO, 0 AUSENTE, 0 SEM HASH";
  QTest::newRow("primeiro removido") << "md5" << kPrompt << ""
                                     << "I removido" << 0 << "AUSENTE I_IDENTIFICA_DADOS.txt"
                                     << "E" << noDigest + "Conferência (md5)" + oneMissing;
  QTest::newRow("do meio removido") << "md5" << kPrompt << ""
                                    << "C removido" << 0 << "AUSENTE C_CADASTRO_CONTAS.txt"
                                    << "E" << noDigest + "Conferência (md5)" + oneMissing;
  QTest::newRow("último removido") << "md5" << kPrompt << ""
                                   << "Y removido" << 0 << "AUSENTE Y_OBSERVACOES.txt"
                                   << "E" << noDigest + "Conferência (md5)" + oneMissing;
  QTest::newRow("alterado e removido")
      << "md5" << kPrompt << ""
      << "E alterado, T removido" << 0 << "AUSENTE T_CADASTRO_TITULARES.txt"
      << "E" << noDigest + "Conferência (md5): 6 OK, 1 ALTERADO, 0 TROCADO, 1 AUSENTE, 0 SEM HASH";
  // Both swapped files count as TROCADO, and each line names the file whose content it now holds.
  QTest::newRow("conteúdos trocados")
      << "sha1" << kPrompt << ""
      << "A e B trocados" << 0
      << "TROCADO A_CADASTRO_AGENCIAS.txt (conteúdo de B_CADASTRO_DEPOSITANTES_FAVORECIDOS.txt)"
      << "E" << noDigest + "Conferência (sha1): 6 OK, 0 ALTERADO, 2 TROCADO, 0 AUSENTE, 0 SEM HASH";
  QTest::newRow("arquivo a mais")
      << "md5" << kPrompt << ""
      << "sem C no HASHV.txt" << 0 << "SEM HASH C_CADASTRO_CONTAS.txt"
      << "E" << noDigest + "Conferência (md5): 7 OK, 0 ALTERADO, 0 TROCADO, 0 AUSENTE, 1 SEM HASH";
  // Only I, the first file read, is altered. The algorithm is still found as md5, from the lines
  // of the other files.
  QTest::newRow("I alterado, algoritmo achado pelos outros")
      << "md5" << kPrompt << ""
      << "I alterado" << 0 << "ALTERADO I_IDENTIFICA_DADOS.txt"
      << "E" << noDigest + "Conferência (md5): 7 OK, 1 ALTERADO, 0 TROCADO, 0 AUSENTE, 0 SEM HASH";
  QTest::newRow("I alterado, algoritmo escolhido")
      << "md5" << kPrompt << "md5"
      << "I alterado" << 0 << "ALTERADO I_IDENTIFICA_DADOS.txt"
      << "E" << noDigest + "Conferência (md5): 7 OK, 1 ALTERADO, 0 TROCADO, 0 AUSENTE, 0 SEM HASH";
  QTest::newRow("linhas em branco no fim") << "md5" << kPrompt << ""
                                           << "linhas em branco" << 0 << "OK Y_OBSERVACOES.txt" + unconfirmed
                                           << "N" << noDigest + "Conferência (md5)" + allOk;
  // C and T were never listed. They count as neither AUSENTE nor SEM HASH, and the tally has 6 OK.
  QTest::newRow("HASHV.txt gravado sem C e T")
      << "md5" << kPrompt << ""
      << "sem C e T" << 0 << "OK Y_OBSERVACOES.txt" + unconfirmed << "N"
      << noDigest + "Conferência (md5): 6 OK, 0 ALTERADO, 0 TROCADO, 0 AUSENTE, 0 SEM HASH";
  // A matching digest removes the prefix and the suffixes. HASHV.txt itself counts as a file,
  // giving 9 OK.
  QTest::newRow("hash do relatório que confere")
      << "sha1" << kPrompt << ""
      << "" << 1 << "OK E_EXTRATO_BANCARIO.txt"
      << "N"
      << "Conferência (sha1): 9 OK, 0 ALTERADO, 0 TROCADO, 0 AUSENTE, 0 SEM HASH";
  // A wrong digest counts HASHV.txt as ALTERADO, making 8 OK and 1 ALTERADO. The files stay
  // unconfirmed.
  QTest::newRow("hash do relatório que não confere")
      << "md5"
      << "md5"
      << ""
      << "" << 2 << "OK E_EXTRATO_BANCARIO.txt" + unconfirmed << "N"
      << differs + "Conferência (md5): 8 OK, 1 ALTERADO, 0 TROCADO, 0 AUSENTE, 0 SEM HASH";
  // The original digest no longer matches the changed manifest, and E's edited line no longer
  // matches E. That gives 2 ALTERADO, and A stays OK but unconfirmed.
  QTest::newRow("HASHV.txt alterado, hash do relatório")
      << "md5" << kPrompt << ""
      << "HASHV.txt alterado" << 1 << "OK A_CADASTRO_AGENCIAS.txt" + unconfirmed << "N"
      << differs + "Conferência (md5): 7 OK, 2 ALTERADO, 0 TROCADO, 0 AUSENTE, 0 SEM HASH";
}

void TestConfereHash::auditsTheChosenFolderLikeTheCommandLine() {
  QFETCH(QString, manifestAlgorithm);
  QFETCH(QString, boxText);
  QFETCH(QString, chosen);
  QFETCH(QString, change);
  QFETCH(int, digestGiven);
  QFETCH(QString, expectedLine);
  QFETCH(QString, expectedStyle);
  QFETCH(QString, tally);
  Delivery delivery("2024.001", "001", 3);
  const std::string manifestDigest = Prepare(delivery, manifestAlgorithm.toStdString(), change);
  // As pasted from the printed report: lower case, broken over two lines.
  const QString pasted = digestGiven == 1   ? Q(manifestDigest).toLower().insert(16, QLatin1Char('\n'))
                         : digestGiven == 2 ? AnotherDigest(Q(manifestDigest))
                                            : QString();
  ShownWindow window;
  window->dlb1->SetDirectory(FolderOf(delivery));
  if (boxText != kPrompt) window->cbHash->setCurrentText(boxText);
  int questions = 0;
  QString askedFolder;
  // The stub counts the questions and keeps the folder it was asked about. It sets the digest and
  // the algorithm only when the row gives them, leaving the rest as in a default choice.
  window->SetConfereHashQuestion([&](QWidget*, const QString& folder) {
    ++questions;
    askedFolder = folder;
    ConfereHashChoice choice;
    if (!pasted.isEmpty()) choice.manifestDigest = pasted;
    if (!chosen.isEmpty()) choice.algorithm = chosen;
    return std::optional<ConfereHashChoice>(choice);
  });
  ModalAnswerer answerer;

  Click(window->btnConfereHash);

  QCOMPARE(questions, 1);
  QCOMPARE(askedFolder, FolderOf(delivery));
  // No message box opens on the way, whatever the row's outcome.
  QVERIFY(answerer.Boxes().empty());
  // The same delivery run through the command line's verify with --styled must give the box's
  // lines exactly, in text and look.
  std::vector<std::string> args = {"verify", delivery.dir.Path().string(), "--styled"};
  if (!chosen.isEmpty()) args.insert(args.end(), {"--hash", chosen.toStdString()});
  if (!pasted.isEmpty()) args.insert(args.end(), {"--manifest-digest", pasted.toStdString()});
  ExpectBoxLike(*window, uitest::CliStyledLog(args));
  const QStringList shown = window->redtResultado->LinesAsShown();
  // The closing line is last, and the line just before it is the tally.
  QCOMPARE(shown.last(), kClosingLine);
  QCOMPARE(shown[shown.size() - 2], tally);
  // The manifest's own finding comes before those of the files, which rest on it.
  if (digestGiven != 0) {
    // The manifest's own line appears only when a digest was given. It is OK only for the original
    // digest of an untouched manifest.
    QCOMPARE(shown.first(), digestGiven == 1 && change != QStringLiteral("HASHV.txt alterado")
                                ? QStringLiteral("OK HASHV.txt")
                                : QStringLiteral("ALTERADO HASHV.txt"));
  }
  const uitest::LineLook line = LineWithText(*window, expectedLine);
  QCOMPARE(line.text, expectedLine);
  // The style letter picks the expected look: "E" for lines reporting a difference, "N" for OK
  // lines.
  const uitest::LineLook look = uitest::ExpectedLook(expectedStyle[0].toLatin1(), expectedLine);
  QCOMPARE(line.colour, look.colour);
  QCOMPARE(line.points, look.points);
  const uitest::LineLook closing = LineWithText(*window, kClosingLine);
  QCOMPARE(closing.colour, validador::ui::kLogBlue);
  // The closing line is no line of the log's count.
  QCOMPARE(window->Engine().Log.ContadorLinhasLog(), shown.size() - 1);
  // The box keeps what the user chose; the folder is left as it was.
  QCOMPARE(window->cbHash->currentText(), boxText);
  // The busy cursor set during the command has been restored.
  QVERIFY(QApplication::overrideCursor() == nullptr);
}

// The question as the user sees it: the report's digest pasted into the dialog.
void TestConfereHash::theDialogAsksForTheReportsDigest() {
  Delivery delivery("2024.001", "001", 3);
  const std::string manifestDigest = WriteManifest(delivery, "md5");
  ShownWindow window;
  window->dlb1->SetDirectory(FolderOf(delivery));
  QString title;
  // With no question stub set, the window opens ConfereHashDialog. The answerer fills it in and
  // presses its button.
  ModalAnswerer answerer([&](QWidget* modal) {
    auto* dialog = qobject_cast<ConfereHashDialog*>(modal);
    QVERIFY(dialog != nullptr);
    title = dialog->windowTitle();
    dialog->memDigesto->setPlainText(Q(manifestDigest));
    Click(dialog->btnConferir);
  });

  Click(window->btnConfereHash);

  QCOMPARE(answerer.OthersSeen(), 1);
  QCOMPARE(title, QStringLiteral("Confere Hash"));
  // The manifest's OK line is shown in blue, like the closing line.
  QCOMPARE(LineWithText(*window, QStringLiteral("OK HASHV.txt")).colour, validador::ui::kLogBlue);
  QCOMPARE(window->redtResultado->LinesAsShown().last(), kClosingLine);
}

void TestConfereHash::cancelledQuestionDoesNothing() {
  Delivery delivery("2024.001", "001", 3);
  WriteManifest(delivery, "md5");
  const std::string manifestBefore = testsupport::ReadAll(delivery.dir.File("HASHV.txt"));
  ShownWindow window;
  window->dlb1->SetDirectory(FolderOf(delivery));
  window->redtResultado->setPlainText(QStringLiteral("log de antes"));
  // A question that returns no choice stands for the user cancelling the dialog.
  window->SetConfereHashQuestion([](QWidget*, const QString&) { return std::optional<ConfereHashChoice>(); });
  ModalAnswerer answerer;

  Click(window->btnConfereHash);

  // The earlier log text stays as it was, the log's count stays 0, and the manifest and the
  // algorithm box are untouched.
  QCOMPARE(window->redtResultado->LinesAsShown(), QStringList{QStringLiteral("log de antes")});
  QCOMPARE(window->Engine().Log.ContadorLinhasLog(), 0);
  QVERIFY(answerer.Boxes().empty());
  QCOMPARE(testsupport::ReadAll(delivery.dir.File("HASHV.txt")), manifestBefore);
  QCOMPARE(window->cbHash->currentText(), kPrompt);
  for (QPushButton* button : CommandButtons(*window)) QVERIFY(button->isEnabled());
}

void TestConfereHash::buttonsAreOffWhileItRunsAndTheFocusComesBack() {
  Delivery delivery("2024.001", "001", 3);
  WriteManifest(delivery, "md5");
  ShownWindow window;
  // The window must be active for the focus check at the end to mean anything.
  window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&*window));
  window->dlb1->SetDirectory(FolderOf(delivery));
  std::vector<bool> enabledWhileAsked;
  bool runningWhileAsked = false;
  window->SetConfereHashQuestion([&](QWidget*, const QString&) {
    // The states are read while the question is open: five buttons plus the folder list and the
    // drive box make seven entries.
    for (QPushButton* button : CommandButtons(*window)) enabledWhileAsked.push_back(button->isEnabled());
    enabledWhileAsked.push_back(window->dlb1->isEnabled());
    enabledWhileAsked.push_back(window->DriveComboBox1->isEnabled());
    runningWhileAsked = window->CommandRunning();
    return std::optional<ConfereHashChoice>(ConfereHashChoice{});
  });
  window->btnConfereHash->setFocus();

  // Pressing Space with the keyboard puts the focus on the button first, so the later check shows
  // the focus was given back.
  QTest::keyClick(window->btnConfereHash, Qt::Key_Space);

  // All seven controls are disabled during the question, and CommandRunning is already true by
  // then.
  QCOMPARE(enabledWhileAsked, std::vector<bool>(7, false));
  QVERIFY(runningWhileAsked);
  QVERIFY(!window->CommandRunning());
  for (QPushButton* button : CommandButtons(*window)) QVERIFY(button->isEnabled());
  QVERIFY(window->dlb1->isEnabled());
  QCOMPARE(QApplication::focusWidget(), window->btnConfereHash);
  QCOMPARE(window->redtResultado->LinesAsShown().last(), kClosingLine);
  // No check ran: nothing for "Interromper" to stop, and no listing to save.
  QVERIFY(!window->btnInterromper->isVisible());
  QVERIFY(!window->ListingAvailable());
}

void TestConfereHash::refusalsAndErrors_data() {
  QTest::addColumn<QString>("chosen");
  QTest::addColumn<bool>("withManifest");
  QTest::addColumn<QString>("boxShown");
  QTest::addColumn<QString>("focus");
  // "MD5" in upper case is not one of the listed names. It is refused before anything runs, and
  // the focus goes to the algorithm box.
  QTest::newRow("algoritmo que não existe") << "MD5" << true << "Método hash inválido!"
                                            << "cbHash";
  // md5 lines have 32 characters while sha256 digests have 64, so the check stops with that
  // message.
  QTest::newRow("algoritmo de outro tamanho")
      << "sha256" << true << "o algoritmo sha256 dá hashes de 64 caracteres, e as linhas do HASHV.txt têm 32"
      << "btnConfereHash";
  QTest::newRow("pasta sem HASHV.txt") << "md5" << false << "File not found."
                                       << "btnConfereHash";
}

// An algorithm that is none of the ten gives the notice before anything runs; one whose
// digests cannot have the manifest's length, or a folder with no manifest, ends the command
// with the error, without the closing line; the window stays usable.
void TestConfereHash::refusalsAndErrors() {
  QFETCH(QString, chosen);
  QFETCH(bool, withManifest);
  QFETCH(QString, boxShown);
  QFETCH(QString, focus);
  Delivery delivery("2024.001", "001", 3);
  if (withManifest) WriteManifest(delivery, "md5");
  ShownWindow window;
  window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&*window));
  window->dlb1->SetDirectory(FolderOf(delivery));
  window->SetConfereHashQuestion([&](QWidget*, const QString&) {
    // No digest is given, only the row's algorithm.
    return std::optional<ConfereHashChoice>(ConfereHashChoice{std::nullopt, chosen});
  });
  ModalAnswerer answerer;

  Click(window->btnConfereHash);

  // Exactly one box opens, under the program's title with its surrounding spaces. Its text starts
  // with the row's message.
  QCOMPARE(answerer.Boxes().size(), std::size_t{1});
  QCOMPARE(answerer.Boxes().front().title, QStringLiteral(" Validador "));
  QVERIFY2(answerer.Boxes().front().text.startsWith(boxShown), qPrintable(answerer.Boxes().front().text));
  QVERIFY(!window->redtResultado->LinesAsShown().contains(kClosingLine));
  QVERIFY(window->focusWidget() != nullptr);
  // The focus goes to the widget named by the row: cbHash for an unknown name, the command button
  // otherwise.
  QCOMPARE(window->focusWidget()->objectName(), focus);
  QVERIFY(QApplication::overrideCursor() == nullptr);
  QVERIFY(window->btnConfereHash->isEnabled());
  QVERIFY(!window->CommandRunning());
}

// The dialog as the window opens it: the folder, "automático" whatever the algorithm box
// holds, the focus in the digest box; Return there runs the command; another algorithm may
// be chosen.
void TestConfereHash::dialogShowsFolderAndAlgorithmAndReturnRuns() {
  Delivery delivery("2024.001", "001", 3);
  const std::string manifestDigest = WriteManifest(delivery, "sha1");
  ShownWindow window;
  window->dlb1->SetDirectory(FolderOf(delivery));
  // The box says md5 while the manifest is sha1. The dialog still opens on "automático", and the
  // run reports sha1.
  window->cbHash->setCurrentText(QStringLiteral("md5"));
  QString folderShown, algorithmShown;
  bool digestBoxFocused = false;
  ModalAnswerer answerer([&](QWidget* modal) {
    auto* dialog = qobject_cast<ConfereHashDialog*>(modal);
    QVERIFY(dialog != nullptr);
    folderShown = dialog->lblPasta->text();
    algorithmShown = dialog->cbAlgoritmo->currentText();
    digestBoxFocused = dialog->focusWidget() == dialog->memDigesto;
    // Typing the digest and pressing Return in the digest box is enough to accept the dialog.
    QTest::keyClicks(dialog->memDigesto, Q(manifestDigest));
    QTest::keyClick(dialog->memDigesto, Qt::Key_Return);
  });

  Click(window->btnConfereHash);

  QCOMPARE(answerer.OthersSeen(), 1);
  // The dialog shows the folder with the platform's separators, while the window keeps '/'.
  QCOMPARE(folderShown, QDir::toNativeSeparators(FolderOf(delivery)));
  QCOMPARE(algorithmShown, QStringLiteral("automático (pelo HASHV.txt)"));
  QVERIFY(digestBoxFocused);
  QCOMPARE(window->redtResultado->LinesAsShown().at(0), QStringLiteral("OK HASHV.txt"));
  QCOMPARE(window->redtResultado->LinesAsShown().at(9),
           QStringLiteral("Conferência (sha1): 9 OK, 0 ALTERADO, 0 TROCADO, 0 AUSENTE, 0 SEM HASH"));

  ConfereHashDialog dialog(QStringLiteral("/pasta"));
  // "automático" plus the ten algorithms makes 11 entries.
  QCOMPARE(dialog.cbAlgoritmo->count(), 11);
  // Leaving "automático" selected gives a choice with no algorithm.
  QVERIFY(!dialog.Choice().algorithm.has_value());
  dialog.cbAlgoritmo->setCurrentText(QStringLiteral("tiger"));
  QCOMPARE(dialog.Choice().algorithm, std::optional<QString>(QStringLiteral("tiger")));
}

void TestConfereHash::dialogTakesAnOptionalDigest_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("closes");
  QTest::addColumn<QString>("digest");  // null: the manifest is not checked
  QTest::newRow("vazio") << "" << true << QString();
  // Only blanks and line breaks count as empty: the dialog closes and no digest is checked.
  QTest::newRow("só brancos e quebras") << "  \n\t " << true << QString();
  // The outer blanks are trimmed, the line break becomes one space, and the letters keep their
  // case.
  QTest::newRow("em duas linhas, minúsculas") << " ab12cd\nEF34 " << true << "ab12cd EF34";
  // Anything outside 0-9 and A-F keeps the dialog open and shows a warning.
  QTest::newRow("não é hexadecimal") << "ab12-cd" << false << QString();
  QTest::newRow("letra depois de F") << "ABCG" << false << QString();
}

void TestConfereHash::dialogTakesAnOptionalDigest() {
  QFETCH(QString, typed);
  QFETCH(bool, closes);
  QFETCH(QString, digest);
  ConfereHashDialog dialog;
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  // The text is set directly, so no key handling plays a part in the result.
  dialog.memDigesto->setPlainText(typed);

  Click(dialog.btnConferir);

  QCOMPARE(dialog.isVisible(), !closes);
  QCOMPARE(dialog.lblAviso->text().isEmpty(), closes);
  QCOMPARE(dialog.lblAviso->isVisible(), !closes);
  if (!closes) {
    // The dialog is still open, so its result remains Rejected.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    return;
  }
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  const ConfereHashChoice choice = dialog.Choice();
  // A null expected digest means the choice must carry no digest at all.
  QCOMPARE(choice.manifestDigest.has_value(), !digest.isNull());
  if (choice.manifestDigest) QCOMPARE(*choice.manifestDigest, digest);
}

// Creates the application object and runs every private slot, each _data slot feeding its test's
// rows.
QTEST_MAIN(TestConfereHash)
#include "TfrmCargaConfereHashTest.moc"
