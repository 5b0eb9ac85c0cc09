// The window while a check runs and right after: where the focus is and goes back to,
// no key or drop changing the folder meanwhile, the stop (button, Escape, closing the
// window) with its question, the overall progress and its tally, and inputs that the
// delivery's code page cannot hold.

#include <QApplication>
#include <algorithm>
#include <QDir>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include "UiSupport.h"
#include "qttexts/QtTexts.h"
#include "support/Delivery.h"
#include "ui/OverallProgress.h"
#include "ui/WindowLook.h"
#include "validation/scan/FileScan.h"
#include "base/Mensagens.h"

using testsupport::Delivery;
using uitest::ModalAnswerer;
using uitest::Q;
using uitest::ShownWindow;
using validador::ui::OverallProgress;
using validador::ui::TfrmCarga;

namespace {

// The last line each check writes to the log. The tests compare whole lines against it, so the
// spacing inside the asterisks must match exactly.
const QString kClosingLine = QStringLiteral("****              Fim da Verificação              ****");
// The line written just before kClosingLine when a stop is confirmed. In
// stopIsAskedAndEndsTheCheckAtTheNextBlock it is also the line whose look must be kLogRed.
const QString kInterrupted = QStringLiteral("Verificação interrompida pelo usuário");

// The delivery's folder as the window keeps it: as Qt writes it ('/' on Windows too).
QString FolderOf(const Delivery& delivery) {
  // The delivery's path is converted to a QString and then to '/' separators, so QCOMPARE against
  // dlb1->Directory() holds on every platform.
  return QDir::fromNativeSeparators(Q(delivery.dir.Path().string()));
}

// Small blocks, so that a small delivery makes many pauses.
class SmallBlocks {
 public:
  // Saves the tuning in force, so the destructor can put it back even when a QCOMPARE leaves the
  // test early. Only blockSize is changed; every other field keeps its current value.
  SmallBlocks() : before_(validador::CurrentScanTuning()) {
    validador::ScanTuning tuning = before_;
    // With 64-byte blocks even the small default delivery is read in many blocks, which gives
    // AtFirstPause a pause to run in.
    tuning.blockSize = 64;
    validador::SetScanTuning(tuning);
  }
  ~SmallBlocks() { validador::SetScanTuning(before_); }

 private:
  validador::ScanTuning before_;
};

void Prepare(ShownWindow& window, const Delivery& delivery) {
  window->activateWindow();
  // This only warns, so the test still goes on when the window system refuses to activate the
  // window. Tests that depend on the active window check it themselves.
  if (!QTest::qWaitForWindowActive(&*window)) qWarning("the main window is not active");
  uitest::Type(window->edtNrCaso, Q(delivery.caso));
  uitest::Type(window->edtNrBanco, Q(delivery.bank));
  // Sets the folder list straight to the delivery's folder rather than walking to it, so each test
  // starts from that folder.
  window->dlb1->SetDirectory(FolderOf(delivery));
}

void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// Runs `action` at the first pause of the next check (once), inside that pause.
void AtFirstPause(TfrmCarga& window, std::function<void()> action) {
  // Nothing processes events between this call and the click that starts the check, so the
  // zero-delay timer cannot fire earlier. It fires once, and Qt drops it if the window, its
  // context object, is destroyed first.
  QTimer::singleShot(0, &window, std::move(action));
}

int CountOf(const QStringList& lines, const QString& line) {
  // std::count returns a difference type; it is narrowed to int so QCOMPARE meets two ints.
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

}  // namespace

class TestVerificacao : public QObject {
  Q_OBJECT

 private slots:
  void focusGoesBackToTheStartingButton_data();
  void focusGoesBackToTheStartingButton();
  void tabTabSpaceAfterAbreArquivosIsResultado();
  void noKeyNorDropChangesTheFolderDuringACheck();
  void folderListShowsItsFocus();
  void stopIsAskedAndEndsTheCheckAtTheNextBlock_data();
  void stopIsAskedAndEndsTheCheckAtTheNextBlock();
  void answeringContinueLetsTheCheckEnd();
  void questionRunsInsideThePauseAndNothingReenters();
  void closingDuringACheckAsksAndStopsPromptly();
  void overallProgressNamesEachFileInWork();
  void tallyAtTheEnd_data();
  void tallyAtTheEnd();
  void tallyCountsTheFileInWork();
  void inputOutsideTheCodePageRunsNothing_data();
  void inputOutsideTheCodePageRunsNothing();
};

void TestVerificacao::focusGoesBackToTheStartingButton_data() {
  QTest::addColumn<QString>("button");
  QTest::newRow("Abre Arquivos") << "btnAbreTodos";
  QTest::newRow("Abre Arquivo") << "btnAbreUm";
  QTest::newRow("Resultado") << "btnGeraResult";
  QTest::newRow("Limpa Tela") << "btnLimpaTela";
}

void TestVerificacao::focusGoesBackToTheStartingButton() {
  QFETCH(QString, button);
  Delivery delivery;
  ShownWindow window;
  Prepare(window, delivery);
  window->SetFileChooser(
      [&](QWidget*, const QString&) { return std::optional<QString>(Q(delivery.PathOf(validador::rtA))); });
  // The report shower does nothing, so "Resultado" opens no window that could take the focus.
  window->SetReportShower([](const validador::DadosResultado&, QWidget*) {});
  window->cbHash->setCurrentIndex(2);
  // Answers every message box that opens while it lives, so none blocks the test.
  ModalAnswerer answerer;
  auto* pressed = window->findChild<QPushButton*>(button);
  QVERIFY(pressed != nullptr);
  pressed->setFocus();
  QString focusDuringTheRun;
  AtFirstPause(*window, [&] {
    // Focus may belong to no widget while a box is open, hence the null check. An empty name then
    // fails the comparison below for the two checking buttons.
    if (QApplication::focusWidget() != nullptr) focusDuringTheRun = QApplication::focusWidget()->objectName();
  });

  // Space on a focused QPushButton clicks it, which is the keyboard path this test is about.
  QTest::keyClick(pressed, Qt::Key_Space);

  // Right after the run the window's own focus record must already point at the pressed button,
  // before any reactivation.
  QCOMPARE(window->focusWidget(), pressed);
  window->activateWindow();  // after a message box the window system gives it back
  // QTRY_COMPARE polls, because the application-wide focus comes back only after the window system
  // reactivates the window.
  QTRY_COMPARE(QApplication::focusWidget(), pressed);
  // Only the two buttons that run a check have a pause in which focus could be on btnInterromper.
  // For "Resultado" and "Limpa Tela" the value is left unchecked.
  if (button == "btnAbreTodos" || button == "btnAbreUm") {
    QCOMPARE(focusDuringTheRun, QStringLiteral("btnInterromper"));
  }
  // After the run the stop button is hidden again; it shares btnCarregar's place.
  QVERIFY(!window->btnInterromper->isVisible());
}

void TestVerificacao::tabTabSpaceAfterAbreArquivosIsResultado() {
  Delivery delivery;
  ShownWindow window;
  Prepare(window, delivery);
  int reports = 0;
  window->SetReportShower([&](const validador::DadosResultado&, QWidget*) { ++reports; });
  window->btnAbreTodos->setFocus();
  // Runs a full check first, so that "Resultado" has something to write.
  QTest::keyClick(window->btnAbreTodos, Qt::Key_Space);
  QVERIFY(!window->redtResultado->LinesAsShown().isEmpty());

  for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space}) {
    // Each key goes to whichever widget holds focus after the previous one. Starting from
    // btnAbreTodos, the sequence must land on "Resultado".
    QTest::keyClick(QApplication::focusWidget(), key);
  }

  // Exactly one report means the Space reached "Resultado" and nothing else that shows a report.
  QCOMPARE(reports, 1);
  QVERIFY(!window->redtResultado->LinesAsShown().isEmpty());  // "Limpa Tela" did not run
  // "Resultado" writes HASHV.txt in the delivery's own folder.
  QVERIFY(QFile::exists(QDir(FolderOf(delivery)).filePath(QStringLiteral("HASHV.txt"))));
}

void TestVerificacao::noKeyNorDropChangesTheFolderDuringACheck() {
  SmallBlocks small;
  Delivery delivery;
  // A subfolder gives the arrow keys and the drop somewhere to move to, so an unchanged folder
  // shows they were blocked.
  QVERIFY(QDir(FolderOf(delivery)).mkdir(QStringLiteral("outra")));
  ShownWindow window;
  Prepare(window, delivery);
  QStringList folders;
  // Starts true so that, if the pause action never ran, the drop check fails as well.
  bool dropTaken = true;
  AtFirstPause(*window, [&] {
    folders << window->dlb1->Directory();
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Tab, Qt::Key_Down, Qt::Key_Tab,
                              Qt::Key_Tab, Qt::Key_Down}) {
      QTest::keyClick(QApplication::focusWidget(), key);
      // Each key is sent both to the focused widget and straight to the folder list. The folder is
      // recorded after every pair.
      QTest::keyClick(window->dlb1, key);
      folders << window->dlb1->Directory();
    }
    QMimeData drop;
    drop.setUrls({QUrl::fromLocalFile(QDir(FolderOf(delivery)).filePath(QStringLiteral("outra")))});
    // The drop goes through the same entry the window uses for dropped folders. It returns whether
    // the drop was taken.
    dropTaken = window->ChooseDroppedFolder(&drop);
  });

  Click(window->btnAbreTodos);

  // More than the first entry proves the action ran inside the check and did not merely leave the
  // list empty.
  QVERIFY(folders.size() > 1);
  for (const QString& folder : folders) QCOMPARE(folder, FolderOf(delivery));
  QVERIFY(!dropTaken);
  QCOMPARE(window->dlb1->Directory(), FolderOf(delivery));
  // The folder list is still enabled, so the keys were refused by the running check, not by
  // disabling the control.
  QVERIFY(window->dlb1->isEnabled());
}

void TestVerificacao::folderListShowsItsFocus() {
  ShownWindow window;
  window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&*window));
  const auto frameShown = [&] {
    // The viewport is grabbed as the user sees it.
    const QImage picture = window->dlb1->viewport()->grab().toImage();
    // The frame must show on both the left edge at mid-height and the top edge at mid-width. One
    // colour at a single point could come from the list's contents.
    return QColor(picture.pixel(0, picture.height() / 2)) ==
               validador::ui::TDirectoryListBox::FocusFrameColour() &&
           QColor(picture.pixel(picture.width() / 2, 0)) ==
               validador::ui::TDirectoryListBox::FocusFrameColour();
  };
  window->edtNrCaso->setFocus();
  // With focus elsewhere neither sampled pixel has the frame colour.
  QVERIFY(!frameShown());

  // TabFocusReason is the reason keyboard navigation gives.
  window->dlb1->setFocus(Qt::TabFocusReason);

  QVERIFY(window->dlb1->hasFocus());
  QVERIFY(frameShown());
}

void TestVerificacao::stopIsAskedAndEndsTheCheckAtTheNextBlock_data() {
  QTest::addColumn<bool>("byEscape");
  QTest::newRow("botão Interromper") << false;
  QTest::newRow("tecla Esc") << true;
}

void TestVerificacao::stopIsAskedAndEndsTheCheckAtTheNextBlock() {
  QFETCH(bool, byEscape);
  SmallBlocks small;
  Delivery delivery("2024.001", "001", 60);
  ShownWindow window;
  Prepare(window, delivery);
  int asked = 0;
  // The answer is "stop" on every call; the counter only records how many times the question was
  // asked.
  window->SetStopQuestion([&](QWidget*) { return ++asked > 0; });
  bool buttonShown = false;
  AtFirstPause(*window, [&] {
    // Read inside the pause: the stop button must be both visible and enabled while the check
    // runs.
    buttonShown = window->btnInterromper->isVisible() && window->btnInterromper->isEnabled();
    if (byEscape) {
      // Escape goes to whatever holds focus, which during a check is btnInterromper according to
      // focusGoesBackToTheStartingButton.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else {
      Click(window->btnInterromper);
    }
  });

  Click(window->btnAbreTodos);

  QVERIFY(buttonShown);
  // One confirmed stop asks once. A second ask would mean the stop was taken again at a later
  // block.
  QCOMPARE(asked, 1);
  const QStringList lines = window->redtResultado->LinesAsShown();
  QVERIFY(lines.size() >= 2);
  QCOMPARE(lines.last(), kClosingLine);
  QCOMPARE(lines[lines.size() - 2], kInterrupted);
  // The colour is looked up by the same index as the text: the line before the last.
  QCOMPARE(uitest::LooksOf(*window->redtResultado)[lines.size() - 2].colour, validador::ui::kLogRed);
  // At most one entry: the check stopped within its first file instead of finishing.
  QVERIFY(window->Engine().Memo2.size() <= 1);  // stopped in its first files
  // An interrupted check leaves no result behind.
  QVERIFY(!window->Engine().Verificacao.has_value());
  QVERIFY(!window->btnInterromper->isVisible());
  // Nothing to write for "Resultado".
  ModalAnswerer answerer;
  Click(window->btnGeraResult);
  QCOMPARE(answerer.Boxes().size(), std::size_t{1});
  // With no result, "Resultado" shows one message that starts with this text and writes no file.
  QVERIFY(answerer.Boxes().front().text.startsWith(QStringLiteral("A última verificação foi interrompida")));
  QVERIFY(!QFile::exists(QDir(FolderOf(delivery)).filePath(QStringLiteral("HASHV.txt"))));
}

void TestVerificacao::answeringContinueLetsTheCheckEnd() {
  SmallBlocks small;
  Delivery delivery("2024.001", "001", 20);
  ShownWindow window;
  Prepare(window, delivery);
  int asked = 0;
  window->SetStopQuestion([&](QWidget*) {
    ++asked;
    // Answering false means continue, so the check must go on as if never asked.
    return false;
  });
  AtFirstPause(*window, [&] { Click(window->btnInterromper); });

  Click(window->btnAbreTodos);

  QCOMPARE(asked, 1);
  QVERIFY(!window->redtResultado->LinesAsShown().contains(kInterrupted));
  // All eight files of the delivery reach Memo2 (the eight names in
  // overallProgressNamesEachFileInWork).
  QCOMPARE(window->Engine().Memo2.size(), std::size_t{8});
  QVERIFY(window->Engine().Verificacao.has_value());
  // The kept result names the folder that was checked, as a std::string.
  QCOMPARE(window->Engine().Verificacao->pasta, delivery.dir.Path().string());
}

// The real question, answered with "Interromper"; while it is open the user presses
// Escape and the commands are tried again: nothing starts, no second question.
void TestVerificacao::questionRunsInsideThePauseAndNothingReenters() {
  SmallBlocks small;
  Delivery delivery("2024.001", "001", 60);
  ShownWindow window;
  Prepare(window, delivery);
  ModalAnswerer answerer;
  // The real box is answered by pressing its button labelled "Interromper". Only BeforeAnswer's
  // actions come first.
  answerer.PressButton(QStringLiteral("Interromper"));
  answerer.BeforeAnswer([&](QMessageBox*) {
    // While the box is open, Escape goes to the window itself; window.operator->() gives the raw
    // pointer QTest needs.
    QTest::keyClick(window.operator->(), Qt::Key_Escape);
    window->btnAbreTodosClick();
    window->btnLimpaTelaClick();
    window->btnGeraResultClick();
    // The close is attempted while the question is open; the isVisible check at the end shows it
    // was not carried out.
    window->close();
  });
  // Escape on the focused stop button opens the question inside the first pause.
  AtFirstPause(*window, [&] { QTest::keyClick(window->btnInterromper, Qt::Key_Escape); });

  Click(window->btnAbreTodos);

  // One box in total: none of the repeated commands or the Escape opened a second question.
  QCOMPARE(answerer.Boxes().size(), std::size_t{1});
  QCOMPARE(answerer.Boxes().front().title, QStringLiteral(" Validador "));
  QVERIFY(answerer.Boxes().front().text.startsWith(QStringLiteral("Interromper a verificação")));
  const QStringList lines = window->redtResultado->LinesAsShown();
  // Exactly one interruption line and one closing line, so no command started another check.
  QCOMPARE(CountOf(lines, kInterrupted), 1);
  QCOMPARE(CountOf(lines, kClosingLine), 1);
  QVERIFY(window->isVisible());  // the close tried while the question was open was not carried out
}

void TestVerificacao::closingDuringACheckAsksAndStopsPromptly() {
  SmallBlocks small;
  Delivery delivery("2024.001", "001", 60);
  ShownWindow window;
  Prepare(window, delivery);
  int asked = 0;
  // Closing uses the same stop question as the button; it says "stop" every time.
  window->SetStopQuestion([&](QWidget*) { return ++asked > 0; });
  bool visibleRightAfterClose = false;
  AtFirstPause(*window, [&] {
    window->close();
    // Read right after close(): the window stays open until the check has stopped.
    visibleRightAfterClose = window->isVisible();
  });

  Click(window->btnAbreTodos);

  QCOMPARE(asked, 1);
  QVERIFY(visibleRightAfterClose);
  // By the time the click returns, the deferred close has been carried out.
  QVERIFY(!window->isVisible());
  QVERIFY(window->Engine().Memo2.size() <= 1);  // it did not finish the check first
  // The log was still closed properly before the window went away.
  QCOMPARE(window->redtResultado->LinesAsShown().last(), kClosingLine);
  QVERIFY(window->redtResultado->LinesAsShown().contains(kInterrupted));
}

void TestVerificacao::overallProgressNamesEachFileInWork() {
  SmallBlocks small;
  Delivery delivery("2024.001", "001", 5);
  ShownWindow window;
  Prepare(window, delivery);
  // Each text the line gets, up to the bytes and times that follow the file's name.
  QStringList seen;
  // The window is the context object, so the lambda is disconnected when the window is destroyed,
  // before the captured list dies.
  QObject::connect(&*window, &TfrmCarga::overallProgressShown, &*window, [&](const QString& text) {
    // Texts shown outside a check, and any that do not name a file, are ignored.
    if (!window->CheckRunning() || !text.startsWith(QStringLiteral("Arquivo "))) return;
    // Everything up to the first " — " is kept, which drops the bytes and times that change with
    // each block.
    const QString file = text.section(QStringLiteral(" — "), 0, 0);
    // Only a change of file is recorded, so the many block updates of one file count once.
    if (seen.isEmpty() || seen.last() != file) seen << file;
  });

  Click(window->btnAbreTodos);

  QStringList expected;
  const char* names[] = {
      "I_IDENTIFICA_DADOS.txt",   "A_CADASTRO_AGENCIAS.txt", "B_CADASTRO_DEPOSITANTES_FAVORECIDOS.txt",
      "C_CADASTRO_CONTAS.txt",    "E_EXTRATO_BANCARIO.txt",  "O_ORIGEM_DESTINO_RECURSOS.txt",
      "T_CADASTRO_TITULARES.txt", "Y_OBSERVACOES.txt"};
  // The numbering runs from 1 to 8 in the order the check opens the files.
  for (int i = 0; i < 8; ++i) expected << QStringLiteral("Arquivo %1 de 8: %2").arg(i + 1).arg(names[i]);
  QCOMPARE(seen, expected);
  QCOMPARE(window->lblProgressoGeral->text(),
           QStringLiteral("Verificação concluída — 8 arquivos: 8 sem erro, 0 com erro"));
  // The final tally stays on screen after the check.
  QVERIFY(window->lblProgressoGeral->isVisible());
}

void TestVerificacao::tallyAtTheEnd_data() {
  QTest::addColumn<QString>("fault");
  QTest::addColumn<QString>("tally");
  QTest::newRow("sem falhas") << ""
                              << "Verificação concluída — 8 arquivos: 8 sem erro, 0 com erro";
  QTest::newRow("B ausente, E vazio") << "BE"
                                      << "Verificação concluída — 8 arquivos: 6 sem erro, 2 com erro";
  QTest::newRow("caso errado: só o I")
      << "caso"
      << "Verificação concluída — 8 arquivos: 0 sem erro, 1 com erro, 7 não verificados";
  QTest::newRow("contagem ilegível: erro que encerra")
      << "contagem"
      << "Verificação encerrada por um erro — 8 arquivos: 0 sem erro, 1 com erro, 7 não verificados";
  QTest::newRow("um arquivo escolhido") << "um"
                                        << "Verificação concluída — 1 arquivo: 1 sem erro, 0 com erro";
  // On its own a data file has no declared count: the log's count block makes it fail.
  QTest::newRow("um arquivo de dados") << "dados"
                                       << "Verificação concluída — 1 arquivo: 0 sem erro, 1 com erro";
  QTest::newRow("um arquivo sem nome padrão") << "sem nome"
                                              << "Verificação concluída — 1 arquivo: 0 sem erro, 1 com erro";
}

void TestVerificacao::tallyAtTheEnd() {
  QFETCH(QString, fault);
  QFETCH(QString, tally);
  Delivery delivery;
  if (fault == "BE") {
    delivery.Remove(validador::rtB);
    delivery.WriteFile(validador::rtE, "");
  } else if (fault == "contagem") {
    // An unreadable first count in the header ends the check with an error after the first file.
    delivery.counts[0] = "x";
    delivery.WriteHeader();
  }
  ShownWindow window;
  Prepare(window, delivery);
  if (fault == "caso") uitest::Type(window->edtNrCaso, QStringLiteral("outro"));
  // A file without a standard name, offered by the chooser in the "sem nome" row.
  const std::string other = delivery.dir.Write("notas.txt", "x");
  window->SetFileChooser([&](QWidget*, const QString&) {
    return std::optional<QString>(Q(fault == "um"      ? delivery.PathOf(validador::rtI)
                                    : fault == "dados" ? delivery.PathOf(validador::rtC)
                                                       : other));
  });
  ModalAnswerer answerer;
  const bool oneFile = fault == "um" || fault == "dados" || fault == "sem nome";

  Click(oneFile ? window->btnAbreUm : window->btnAbreTodos);

  QCOMPARE(window->lblProgressoGeral->text(), tally);
  // The tally is the verdicts' word: as many files pass as verdicts say so.
  int passedVerdicts = 0;
  for (const validador::FileVerdict& verdict : window->Engine().Veredictos) {
    // Only verdicts of files in the log count, as OverallProgress does with listedOnly below.
    if (verdict.inLog && verdict.Passed()) ++passedVerdicts;
  }
  QVERIFY2(tally.contains(QStringLiteral("— %1 arquivo").arg(oneFile ? 1 : 8)), qPrintable(tally));
  // Cross-check: the tally's pass count must equal the passing verdicts counted from the engine.
  QVERIFY2(tally.contains(QStringLiteral(": %1 sem erro").arg(passedVerdicts)), qPrintable(tally));
}

void TestVerificacao::tallyCountsTheFileInWork() {
  const auto verdict = [](validador::FileOutcome outcome, validador::CountCheck count) {
    validador::FileVerdict judged;
    // Present unless the outcome is Missing. The line count is always 3, and only RunPassed gets a
    // passed run status.
    judged.present = outcome != validador::FileOutcome::Missing;
    judged.count = count;
    judged.preScan.lineCount = 3;
    if (outcome == validador::FileOutcome::RunPassed) judged.run.status = validador::RunStatus::Passed;
    if (outcome == validador::FileOutcome::StoppedBeforeRun) judged.preScan.lastWrongLetterLine = 2;
    return judged;
  };
  const validador::FileVerdict passed =
      verdict(validador::FileOutcome::RunPassed, validador::CountCheck::Equal);
  const validador::FileVerdict failed =
      verdict(validador::FileOutcome::RunFailed, validador::CountCheck::Differs);
  // First confirms the helper yields the intended outcomes, before OverallProgress relies on them.
  QCOMPARE(passed.Outcome(), validador::FileOutcome::RunPassed);
  QVERIFY(passed.Passed());
  QCOMPARE(failed.Outcome(), validador::FileOutcome::RunFailed);
  QVERIFY(!failed.Passed());

  OverallProgress interrupted;
  interrupted.Begin(8);
  interrupted.FileStarted(QStringLiteral("/p/I_IDENTIFICA_DADOS.txt"));
  interrupted.FileJudged(passed);
  interrupted.FileStarted(QStringLiteral("/p/A_CADASTRO_AGENCIAS.txt"));
  // Starting the same file twice does not advance the counter; the text still says file 2 of 8.
  interrupted.FileStarted(QStringLiteral("/p/A_CADASTRO_AGENCIAS.txt"));  // the same file
  QCOMPARE(interrupted.Text(), QStringLiteral("Arquivo 2 de 8: A_CADASTRO_AGENCIAS.txt"));
  interrupted.Finish(OverallProgress::End::Interrupted);
  QCOMPARE(
      interrupted.Text(),
      QStringLiteral("Verificação interrompida — 8 arquivos: 1 sem erro, 0 com erro, 7 não verificados"));

  // The run passed, but no count was declared: the log has its error block, the file failed.
  OverallProgress countUnverified;
  countUnverified.Begin(1);
  countUnverified.FileStarted(QStringLiteral("a.txt"));
  countUnverified.FileJudged(verdict(validador::FileOutcome::RunPassed, validador::CountCheck::Unverified));
  countUnverified.Finish(OverallProgress::End::Completed);
  QCOMPARE(countUnverified.Passed(), 0);
  // Unverified turns a passed run into a failure: 0 passed, 1 failed.
  QCOMPARE(countUnverified.Failed(), 1);

  // Each file by its own verdict; a missing file and one stopped before its run fail.
  OverallProgress mixed;
  mixed.Begin(4);
  const validador::FileVerdict each[] = {
      passed, failed, verdict(validador::FileOutcome::Missing, validador::CountCheck::NotCompared),
      verdict(validador::FileOutcome::StoppedBeforeRun, validador::CountCheck::Equal)};
  for (int k = 0; k < 4; ++k) {
    mixed.FileStarted(QStringLiteral("f%1.txt").arg(k));
    mixed.FileJudged(each[k]);
  }
  mixed.Finish(OverallProgress::End::Completed);
  // Passed, failed, missing and stopped before its run give 1 passed and 3 failed out of 4.
  QCOMPARE(mixed.Text(), QStringLiteral("Verificação concluída — 4 arquivos: 1 sem erro, 3 com erro"));

  // A verdict of a file only the listing took in does not count for the file in work.
  OverallProgress outOfTheLog;
  outOfTheLog.Begin(1);
  outOfTheLog.FileStarted(QStringLiteral("a.txt"));
  outOfTheLog.FileJudged(failed);
  validador::FileVerdict listedOnly = passed;
  listedOnly.inLog = false;
  outOfTheLog.FileJudged(listedOnly);
  outOfTheLog.Finish(OverallProgress::End::Completed);
  // The second verdict has inLog false, so it is ignored. The file stays failed at 1 instead of
  // turning into a pass.
  QCOMPARE(outOfTheLog.Failed(), 1);

  OverallProgress endedByError;
  endedByError.Begin(2);
  endedByError.FileStarted(QStringLiteral("a.txt"));
  endedByError.FileJudged(passed);
  endedByError.Finish(OverallProgress::End::EndedByError);
  // On an ending by error the file in work counts as failed even though its verdict passed. The
  // second file is not reached: 0 / 1 / 1, with the singular "verificado".
  QCOMPARE(endedByError.Failed(), 1);
  QCOMPARE(endedByError.NotReached(), 1);
  QCOMPARE(endedByError.Text(),
           QStringLiteral(
               "Verificação encerrada por um erro — 2 arquivos: 0 sem erro, 1 com erro, 1 não verificado"));

  endedByError.Clear();
  // Clear leaves no text at all.
  QVERIFY(endedByError.Text().isEmpty());
}

void TestVerificacao::inputOutsideTheCodePageRunsNothing_data() {
  QTest::addColumn<QString>("caso");
  QTest::addColumn<QString>("banco");
  QTest::addColumn<QString>("focus");
  QTest::addColumn<bool>("runs");
  QTest::newRow("grego no caso") << QStringLiteral("2024.Ω01") << "001"
                                 << "edtNrCaso" << false;
  QTest::newRow("emoji no banco") << QStringLiteral("2024.001") << QStringLiteral("0😀") << "edtNrBanco"
                                  << false;
  QTest::newRow("ideograma no caso") << QStringLiteral("caso 中") << "001"
                                     << "edtNrCaso" << false;
  // Characters that Windows-1252 holds, above Latin-1 too, run as usual.
  QTest::newRow("acentos, € e travessão") << QStringLiteral("Nº ação € – 2024") << "001"
                                          << "" << true;
}

void TestVerificacao::inputOutsideTheCodePageRunsNothing() {
  QFETCH(QString, caso);
  QFETCH(QString, banco);
  QFETCH(QString, focus);
  QFETCH(bool, runs);
  Delivery delivery;
  ShownWindow window;
  Prepare(window, delivery);
  // setText puts the characters in directly, without the typing that uitest::Type would do.
  window->edtNrCaso->setText(caso);
  window->edtNrBanco->setText(banco);
  // Earlier log text, used to show that a refused input neither clears nor writes the log.
  window->redtResultado->setPlainText(QStringLiteral("texto de antes"));
  for (QPushButton* button : {window->btnAbreTodos, window->btnAbreUm}) {
    int dialogs = 0;
    // The chooser counts its calls and answers nothing, as if cancelled. A refused input must stop
    // before it is called.
    window->SetFileChooser([&](QWidget*, const QString&) {
      ++dialogs;
      return std::optional<QString>();
    });
    ModalAnswerer answerer;

    Click(button);

    if (runs) {
      QVERIFY(answerer.Boxes().empty());
      // An accepted input runs a whole check; with the chooser cancelled, the log still ends with
      // the closing line.
      QCOMPARE(window->redtResultado->LinesAsShown().last(), kClosingLine);
      continue;
    }
    QCOMPARE(answerer.Boxes().size(), std::size_t{1});
    QCOMPARE(answerer.Boxes().front().title, QStringLiteral(" Validador "));
    // The message names the field holding the character. Focus goes to that field, as the next
    // line checks.
    QVERIFY2(answerer.Boxes().front().text.contains(focus == "edtNrCaso" ? QStringLiteral("n.º do caso")
                                                                         : QStringLiteral("n.º do banco")),
             qPrintable(answerer.Boxes().front().text));
    QCOMPARE(window->focusWidget()->objectName(), focus);
    QCOMPARE(window->redtResultado->LinesAsShown(), QStringList{QStringLiteral("texto de antes")});
    QCOMPARE(dialogs, 0);
    // Index -1 means no item is selected in cbHash.
    QCOMPARE(window->cbHash->currentIndex(), -1);  // not even the default algorithm
  }
}

QTEST_MAIN(TestVerificacao)
#include "TfrmCargaVerificacaoTest.moc"
