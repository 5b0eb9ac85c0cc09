// The window shows only the facts of the delivery it checked last: the report's case
// number, a fuller HASHV.txt not replaced without a question, no file or line total left
// from before, and switched-off controls that look switched off.

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTest>

#include "UiSupport.h"
#include "support/Delivery.h"
#include "ui/ManifestReplace.h"
#include "validation/manifest/ManifestLines.h"
#include "ui/WindowLook.h"

using testsupport::Delivery;
using uitest::ModalAnswerer;
using uitest::Q;
using uitest::ShownWindow;
using validador::DadosResultado;
using validador::ui::ConfereHashChoice;
using validador::ui::TfrmCarga;

namespace {

void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

void CheckAll(TfrmCarga& window, const Delivery& delivery, const QString& typedCase) {
  uitest::Type(window.edtNrCaso, typedCase);
  uitest::Type(window.edtNrBanco, Q(delivery.bank));
  window.dlb1->SetDirectory(Q(delivery.dir.Path().string()));
  Click(window.btnAbreTodos);
}

void CheckOne(TfrmCarga& window, const std::string& path, const QString& typedCase) {
  uitest::Type(window.edtNrCaso, typedCase);
  window.SetFileChooser([path](QWidget*, const QString&) { return std::optional<QString>(Q(path)); });
  Click(window.btnAbreUm);
}

// The reports "Resultado" shows, kept in place of the preview.
struct ReportsShown {
  explicit ReportsShown(TfrmCarga& window) {
    window.SetReportShower([this](const DadosResultado& dados, QWidget*) { shown.push_back(dados); });
  }
  std::vector<DadosResultado> shown;
};

qsizetype ManifestLines(const Delivery& delivery) {
  return static_cast<qsizetype>(
      validador::ContaLinhasDoManifesto(delivery.dir.File("HASHV.txt")).value_or(0));
}

// The colour of the button's frame: the middle of its left edge.
QRgb FrameColour(QPushButton* button) {
  const QImage image = button->grab().toImage();
  return image.pixel(0, image.height() / 2);
}

}  // namespace

class TestFatos : public QObject {
  Q_OBJECT

 private slots:
  void reportCarriesTheCheckedDeliverysCase_data();
  void reportCarriesTheCheckedDeliverysCase();
  void shrinkingManifestIsAskedAbout_data();
  void shrinkingManifestIsAskedAbout();
  void shrinkingManifestQuestionInItsBox();
  void noFieldStaysFromTheLastFile_data();
  void noFieldStaysFromTheLastFile();
  void switchedOffControlsLookSwitchedOff();
  void aFileTheCheckNeverReachedNeverShowsClean_data();
  void aFileTheCheckNeverReachedNeverShowsClean();
  void theLastChecksFiguresGoWhenANewCheckBegins();
  void theGaugeKeepsTheChecksEndAfterResultado();
  void aFolderNamedLikeAFileIsSaidToBeAFolder();
};

void TestFatos::reportCarriesTheCheckedDeliverysCase_data() {
  QTest::addColumn<int>("chosenType");
  QTest::addColumn<QString>("expected");
  // The identification file gives its own case number, even when another was typed.
  QTest::newRow("arquivo I da outra entrega") << int{validador::rtI} << QStringLiteral("2024.002");
  // A data file has none: the case number typed for this check.
  QTest::newRow("arquivo A da outra entrega") << int{validador::rtA} << QStringLiteral("DIGITADO");
}

// A check of one delivery, then "Abre Arquivo" on a file of another and "Resultado": the
// report never prints the first delivery's case number.
void TestFatos::reportCarriesTheCheckedDeliverysCase() {
  QFETCH(int, chosenType);
  QFETCH(QString, expected);
  Delivery first("CASO-X-999", "001", 3);
  Delivery other("2024.002", "001", 3);
  ShownWindow window;
  ModalAnswerer answerer;
  ReportsShown recorded(*window);
  std::vector<DadosResultado>& reports = recorded.shown;
  CheckAll(*window, first, QStringLiteral("CASO-X-999"));
  Click(window->btnGeraResult);
  QCOMPARE(reports.size(), std::size_t{1});
  QCOMPARE(reports.back().numCaso, QStringLiteral("CASO-X-999"));

  CheckOne(*window, other.PathOf(static_cast<validador::RecordTypeIndex>(chosenType)),
           QStringLiteral("DIGITADO"));
  Click(window->btnGeraResult);

  QCOMPARE(reports.size(), std::size_t{2});
  QCOMPARE(reports.back().numCaso, expected);
  QCOMPARE(ManifestLines(other), qsizetype{1});
}

void TestFatos::shrinkingManifestIsAskedAbout_data() {
  QTest::addColumn<bool>("replace");
  QTest::newRow("não substituir") << false;
  QTest::newRow("substituir") << true;
}

// The delivery's 8-line HASHV.txt, then a check of one of its files: "Resultado" asks,
// naming both counts; kept, nothing is written and no report is shown.
void TestFatos::shrinkingManifestIsAskedAbout() {
  QFETCH(bool, replace);
  Delivery delivery("2024.001", "001", 3);
  ShownWindow window;
  ModalAnswerer answerer;
  ReportsShown recorded(*window);
  std::vector<DadosResultado>& reports = recorded.shown;
  std::vector<std::pair<qsizetype, qsizetype>> asked;
  window->SetReplaceManifestQuestion([&](QWidget*, qsizetype oldLines, qsizetype newLines) {
    asked.emplace_back(oldLines, newLines);
    return replace;
  });
  CheckAll(*window, delivery, Q(delivery.caso));
  Click(window->btnGeraResult);
  QVERIFY(asked.empty());  // nothing fuller to lose
  QCOMPARE(ManifestLines(delivery), qsizetype{8});
  const std::string fullManifest = uitest::ReadFileBytes(Q(delivery.dir.File("HASHV.txt")));

  CheckOne(*window, delivery.PathOf(validador::rtE), Q(delivery.caso));
  Click(window->btnGeraResult);

  QCOMPARE(asked.size(), std::size_t{1});
  QCOMPARE(asked.front(), std::make_pair(qsizetype{8}, qsizetype{1}));
  QCOMPARE(ManifestLines(delivery), replace ? qsizetype{1} : qsizetype{8});
  if (!replace) QCOMPARE(uitest::ReadFileBytes(Q(delivery.dir.File("HASHV.txt"))), fullManifest);
  QCOMPARE(reports.size(), replace ? std::size_t{2} : std::size_t{1});
  QVERIFY(answerer.Boxes().empty());
  QVERIFY(window->btnGeraResult->isEnabled());
}

// The real box: Portuguese, both counts, "Não substituir" the default and the answer to
// Escape.
void TestFatos::shrinkingManifestQuestionInItsBox() {
  Delivery delivery("2024.001", "001", 3);
  ShownWindow window;
  ReportsShown recorded(*window);
  std::vector<DadosResultado>& reports = recorded.shown;
  {
    ModalAnswerer answerer;
    CheckAll(*window, delivery, Q(delivery.caso));
    Click(window->btnGeraResult);
    CheckOne(*window, delivery.PathOf(validador::rtE), Q(delivery.caso));
  }
  QString defaultButton;
  QString escapeButton;
  ModalAnswerer answerer;
  answerer.BeforeAnswer([&](QMessageBox* box) {
    if (box->defaultButton() != nullptr) defaultButton = box->defaultButton()->text();
    if (auto* escape = qobject_cast<QPushButton*>(box->escapeButton())) escapeButton = escape->text();
  });
  answerer.PressButton(QStringLiteral("Não substituir"));

  Click(window->btnGeraResult);

  QCOMPARE(answerer.Boxes().size(), std::size_t{1});
  QCOMPARE(answerer.Boxes().front().title, QStringLiteral(" Validador "));
  QCOMPARE(answerer.Boxes().front().text,
           QStringLiteral("O HASHV.txt da pasta tem 8 linhas; o novo terá 1 linha.\n"
                          "Substituir o HASHV.txt existente?"));
  QCOMPARE(defaultButton, QStringLiteral("Não substituir"));
  QCOMPARE(escapeButton, QStringLiteral("Não substituir"));
  QCOMPARE(ManifestLines(delivery), qsizetype{8});
  QCOMPARE(reports.size(), std::size_t{1});
}

void TestFatos::noFieldStaysFromTheLastFile_data() {
  QTest::addColumn<QString>("command");
  QTest::newRow("Limpa Tela") << QStringLiteral("Limpa Tela");
  QTest::newRow("Confere Hash") << QStringLiteral("Confere Hash");
  QTest::newRow("Abre Arquivo cancelado") << QStringLiteral("Abre Arquivo");
}

// After a check, each command clears the file, the line total and the lines with faults.
void TestFatos::noFieldStaysFromTheLastFile() {
  QFETCH(QString, command);
  Delivery delivery("2024.001", "001", 3);
  delivery.dir.Write("HASHV.txt", "");
  ShownWindow window;
  ModalAnswerer answerer;
  CheckAll(*window, delivery, Q(delivery.caso));
  QVERIFY(!window->FEdit->text().isEmpty());
  QVERIFY(window->lblTotReg->isVisible());
  QVERIFY(window->lblLinhasComErro->isVisible());

  if (command == QLatin1String("Limpa Tela")) {
    Click(window->btnLimpaTela);
  } else if (command == QLatin1String("Confere Hash")) {
    window->SetConfereHashQuestion(
        [](QWidget*, const QString&) { return std::optional<ConfereHashChoice>(ConfereHashChoice{}); });
    Click(window->btnConfereHash);
  } else {
    window->SetFileChooser([](QWidget*, const QString&) { return std::optional<QString>(); });
    Click(window->btnAbreUm);
  }

  QVERIFY(window->FEdit->text().isEmpty());
  QVERIFY(!window->lblTotReg->isVisible());
  QVERIFY(!window->Label14->isVisible());
  QVERIFY(!window->lblLinhasComErro->isVisible());
  for (QLineEdit* box : window->Edit) QVERIFY(box->text().isEmpty());
}

// Text and frame change when a button is switched off, not only its picture; the folder
// list's and the inputs' text turns grey too.
void TestFatos::switchedOffControlsLookSwitchedOff() {
  ShownWindow window;
  for (QPushButton* button : {window->btnAbreTodos, window->btnAbreUm, window->btnGeraResult,
                              window->btnLimpaTela, window->btnConfereHash}) {
    button->setEnabled(true);
    const QRgb enabledFrame = FrameColour(button);
    QCOMPARE(button->palette().color(QPalette::Active, QPalette::ButtonText), validador::ui::kNavy);
    button->setEnabled(false);
    QCOMPARE(button->palette().color(QPalette::Disabled, QPalette::ButtonText), validador::ui::kDisabledText);
#ifndef Q_OS_WIN
    // The Windows style draws a button's frame from the system's theme, not the palette.
    QVERIFY2(FrameColour(button) != enabledFrame, qPrintable(button->objectName()));
#endif
    button->setEnabled(true);
    QCOMPARE(FrameColour(button), enabledFrame);
  }
  for (QWidget* control : {static_cast<QWidget*>(window->dlb1), static_cast<QWidget*>(window->DriveComboBox1),
                           static_cast<QWidget*>(window->edtNrCaso)}) {
    QCOMPARE(control->palette().color(QPalette::Disabled, QPalette::Text), validador::ui::kDisabledText);
    QVERIFY(control->palette().color(QPalette::Disabled, QPalette::Text) !=
            control->palette().color(QPalette::Active, QPalette::Text));
  }
}

void TestFatos::aFileTheCheckNeverReachedNeverShowsClean_data() {
  QTest::addColumn<QString>("headerCase");
  QTest::addColumn<QString>("headerBank");
  QTest::addColumn<QString>("identificationFaults");  // its header line, when its bank differs
  QTest::newRow("outro n.º de caso") << QStringLiteral("2024.999") << QStringLiteral("001")
                                     << QStringLiteral("0");
  QTest::newRow("banco 9A7") << QStringLiteral("2024.001") << QStringLiteral("9A7") << QStringLiteral("1");
}

// The identification file stops the check: the seven files it never reached show a dash,
// never a count that reads as clean, and the tally calls them not checked.
void TestFatos::aFileTheCheckNeverReachedNeverShowsClean() {
  QFETCH(QString, headerCase);
  QFETCH(QString, headerBank);
  QFETCH(QString, identificationFaults);
  Delivery delivery("2024.001", "001", 3);
  delivery.WriteFile(validador::rtI,
                     testsupport::CrLfLines({testsupport::Join(testsupport::HeaderRecord(
                         headerCase.toStdString(), headerBank.toStdString(), delivery.counts))}));
  ShownWindow window;
  ModalAnswerer answerer;
  CheckAll(*window, delivery, Q(delivery.caso));
  QCOMPARE(window->lblLinhasComErro->text(),
           QStringLiteral("Linhas com erro: I ") + identificationFaults +
               QStringLiteral(" · A — · B — · C — · E — · O — · T — · Y —"));
  QCOMPARE(window->lblProgressoGeral->text(),
           QStringLiteral("Verificação concluída — 8 arquivos: 0 sem erro, 1 com erro, 7 não verificados"));
}

// While a new check runs, nothing of the last one is shown: the lines with faults are gone
// from its start, and the file box and the line total always tell of the same file.
void TestFatos::theLastChecksFiguresGoWhenANewCheckBegins() {
  Delivery delivery("2024.001", "001", 3);
  delivery.Remove(validador::rtY);
  ShownWindow window;
  ModalAnswerer answerer;
  CheckAll(*window, delivery, Q(delivery.caso));
  QVERIFY(window->lblLinhasComErro->isVisible());
  QStringList seen;
  bool countsShownWhileRunning = false;
  QObject::connect(&*window, &TfrmCarga::overallProgressShown, &*window, [&](const QString& text) {
    if (!window->CommandRunning()) return;
    countsShownWhileRunning = countsShownWhileRunning || window->lblLinhasComErro->isVisible();
    // "Arquivo 5 de 8: E_EXTRATO_BANCARIO.txt — …": as each file is taken up.
    if (!text.startsWith(QStringLiteral("Arquivo "))) return;
    const QString file = text.section(QStringLiteral(": "), 1).section(QStringLiteral(" — "), 0, 0);
    if (!seen.isEmpty() && seen.last().startsWith(file + QLatin1Char('|'))) return;
    QCOMPARE(QFileInfo(window->FEdit->text()).fileName(), file);
    seen << file + QLatin1Char('|') + window->lblTotReg->text();
  });

  Click(window->btnAbreTodos);

  QVERIFY(!countsShownWhileRunning);
  QCOMPARE(seen.size(), 8);
  for (const QString& pair : seen) QVERIFY2(pair.endsWith(QStringLiteral("|—")), qPrintable(seen.join(", ")));
  // At the end: the missing Y file beside a dash, not the line total of the file before.
  QCOMPARE(QFileInfo(window->FEdit->text()).fileName(), QStringLiteral("Y_OBSERVACOES.txt"));
  QCOMPARE(window->lblTotReg->text(), QStringLiteral("—"));
  QVERIFY(window->lblLinhasComErro->text().endsWith(QStringLiteral("Y —")));
}

void TestFatos::theGaugeKeepsTheChecksEndAfterResultado() {
  Delivery delivery("2024.001", "001", 3);
  ShownWindow window;
  ModalAnswerer answerer;
  ReportsShown recorded(*window);
  CheckAll(*window, delivery, Q(delivery.caso));
  QCOMPARE(window->G->value(), window->G->maximum());
  Click(window->btnGeraResult);
  QCOMPARE(recorded.shown.size(), std::size_t{1});
  QCOMPARE(window->G->value(), window->G->maximum());
  QCOMPARE(window->G->text(), QStringLiteral("100%"));
}

void TestFatos::aFolderNamedLikeAFileIsSaidToBeAFolder() {
  Delivery delivery("2024.001", "001", 3);
  delivery.Remove(validador::rtE);
  QVERIFY(QDir().mkdir(Q(delivery.PathOf(validador::rtE))));
  ShownWindow window;
  ModalAnswerer answerer;
  CheckAll(*window, delivery, Q(delivery.caso));
  const QStringList log = window->redtResultado->LinesAsShown();
  QVERIFY2(log.contains(QStringLiteral("Arquivo: E_extrato_bancario é uma pasta, não um arquivo!")),
           qPrintable(log.join(QLatin1Char('\n'))));
  QVERIFY(log.filter(QStringLiteral("não existe")).isEmpty());
  QVERIFY(window->lblLinhasComErro->text().contains(QStringLiteral("E —")));
}

QTEST_MAIN(TestFatos)
#include "TfrmCargaFatosTest.moc"
