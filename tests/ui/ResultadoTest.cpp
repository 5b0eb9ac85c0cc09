// "Resultado" from the window: the manifest written into the chosen folder, its digest,
// the report's data taken from the log box as shown, the real preview opened and
// closed; a manifest that cannot be written; the window left as it was.

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QTest>

#include <QRegularExpression>
#include <QScopeGuard>
#include <cstddef>
#include <optional>
#include <vector>

#include "UiSupport.h"
#include "hash/Calchash.h"
#include "preview/ReportPreview.h"
#include "qttexts/QtTexts.h"
#include "support/Delivery.h"
#include "support/TempDir.h"

using testsupport::Delivery;
using uitest::ModalAnswerer;
using uitest::Q;
using uitest::ShownWindow;
using validador::DadosResultado;

namespace {

// The delivery's folder as the window keeps it: as Qt writes it ('/' on Windows too).
QString FolderOf(const Delivery& delivery) {
  return QDir::fromNativeSeparators(Q(delivery.dir.Path().string()));
}

QString ManifestOf(const Delivery& delivery) {
  return QDir(FolderOf(delivery)).filePath(QStringLiteral("HASHV.txt"));
}

// Runs "Abre Arquivos" on the delivery with the chosen algorithm.
void CheckDelivery(ShownWindow& window, const Delivery& delivery, int algorithm) {
  uitest::Type(window->edtNrCaso, Q(delivery.caso));
  uitest::Type(window->edtNrBanco, Q(delivery.bank));
  window->cbHash->setCurrentIndex(algorithm);
  window->dlb1->SetDirectory(FolderOf(delivery));
  QTest::mouseClick(window->btnAbreTodos, Qt::LeftButton);
}

// The report's data as the window hands it over; the real preview is shown after.
struct ReportSpy {
  explicit ReportSpy(validador::ui::TfrmCarga& window) {
    window.SetReportShower([this](const DadosResultado& dados, QWidget* parent) {
      shown.push_back(dados);
      validador::MostraRelatorio(dados, parent);
    });
  }
  std::vector<DadosResultado> shown;
};

}  // namespace

class TestResultado : public QObject {
  Q_OBJECT

 private slots:
  void writesTheManifestAndShowsTheReport_data();
  void writesTheManifestAndShowsTheReport();
  void manifestThatCannotBeWrittenShowsNoReport();
  void withNoCompletedCheckNothingIsWritten_data();
  void withNoCompletedCheckNothingIsWritten();
  void manifestGoesIntoTheCheckedFolder_data();
  void manifestGoesIntoTheCheckedFolder();
  void pdfAndPrintoutAreNamedAfterTheCase();
  void pdfSavedElsewhereSaysSo();
  void printThatFailsIsShown();
  void deepFolderWorksEndToEnd();
  void theReportIsTheChecksWhateverTheBoxesSayNow();
  void aLogAsWrittenIsNotMarked();
};

void TestResultado::writesTheManifestAndShowsTheReport_data() {
  QTest::addColumn<int>("algorithm");
  QTest::addColumn<int>("method");  // QCryptographicHash::Algorithm
  QTest::newRow("md5") << 2 << static_cast<int>(QCryptographicHash::Md5);
  QTest::newRow("sha512") << 8 << static_cast<int>(QCryptographicHash::Sha512);
}

void TestResultado::writesTheManifestAndShowsTheReport() {
  QFETCH(int, algorithm);
  QFETCH(int, method);
  Delivery delivery("2024.001", "001", 3);
  ShownWindow window;
  CheckDelivery(window, delivery, algorithm);
  window.operator->()->redtResultado->moveCursor(QTextCursor::End);
  QTest::keyClick(window->redtResultado, Qt::Key_Return);
  QTest::keyClicks(window->redtResultado, QStringLiteral("Conferido pelo analista"));
  const QStringList logShown = window->redtResultado->LinesAsShown();
  const std::vector<std::string> digestsBefore = window->Engine().Memo2;
  ReportSpy spy(*window);
  bool previewClosed = false;
  ModalAnswerer answerer([&](QWidget* modal) {
    previewClosed = qobject_cast<validador::ReportPreview*>(modal) != nullptr;
    modal->close();
  });
  const QDate dayBefore = QDate::currentDate();

  QTest::mouseClick(window->btnGeraResult, Qt::LeftButton);

  QVERIFY(previewClosed);
  QVERIFY(answerer.Boxes().empty());
  std::string expectedManifest;
  for (const std::string& digest : digestsBefore) expectedManifest += digest + "\r\n";
  const std::string manifest = uitest::ReadFileBytes(ManifestOf(delivery));
  QCOMPARE(manifest, expectedManifest);
  QCOMPARE(spy.shown.size(), std::size_t{1});
  const DadosResultado& dados = spy.shown.front();
  const QByteArray digest = QCryptographicHash::hash(QByteArray::fromStdString(manifest),
                                                     static_cast<QCryptographicHash::Algorithm>(method));
  QCOMPARE(dados.digest, QString::fromLatin1(digest.toHex().toUpper()));
  QCOMPARE(dados.linhasLog, logShown);
  QCOMPARE(dados.linhasLog.last(), QStringLiteral("Conferido pelo analista"));
  // The log was typed into after the check: the report carries it as shown, and says so.
  QVERIFY(dados.logAlteradoAMao);
  QCOMPARE(dados.apuracao, QStringLiteral("8 arquivos: 8 sem erro, 0 com erro"));
  QCOMPARE(dados.algoritmo, window->cbHash->itemText(algorithm));
  QCOMPARE(dados.numCaso, QStringLiteral("2024.001"));
  QCOMPARE(dados.nomeAnalista, validador::FromCp1252(window->Engine().NomeAnalista));
  QVERIFY(!dados.nomeAnalista.isEmpty());
  QCOMPARE(dados.emailContato, validador::FromCp1252(window->Engine().EmailContato));
  QCOMPARE(dados.telContato, validador::FromCp1252(window->Engine().TelContato));
  QVERIFY(dados.data >= dayBefore && dados.data <= QDate::currentDate());
  QVERIFY(dados.hora.isValid());
  // The window is left as it was.
  QCOMPARE(window->redtResultado->LinesAsShown(), logShown);
  QCOMPARE(window->Engine().Memo2, digestsBefore);
  QVERIFY(QApplication::overrideCursor() == nullptr);
  QVERIFY(window->btnGeraResult->isEnabled());
}

void TestResultado::manifestThatCannotBeWrittenShowsNoReport() {
  Delivery delivery("2024.001", "001", 3);
  QVERIFY(QDir(FolderOf(delivery)).mkdir(QStringLiteral("HASHV.txt")));
  ShownWindow window;
  CheckDelivery(window, delivery, 2);
  ReportSpy spy(*window);
  ModalAnswerer answerer;

  QTest::mouseClick(window->btnGeraResult, Qt::LeftButton);

  QVERIFY(spy.shown.empty());
  QCOMPARE(answerer.OthersSeen(), 0);
  QCOMPARE(answerer.Boxes().size(), std::size_t{1});
  QCOMPARE(answerer.Boxes().front().title, QStringLiteral(" Validador "));
  QVERIFY(answerer.Boxes().front().text.endsWith(QLatin1Char('.')));
  QCOMPARE(answerer.Boxes().front().icon, QMessageBox::Critical);
  QVERIFY(window->btnGeraResult->isEnabled());
}

// Before any check, after "Limpa Tela" and after a check that was not completed there
// is no manifest to write: a notice, and the delivery's own HASHV.txt stays as it was.
void TestResultado::withNoCompletedCheckNothingIsWritten_data() {
  QTest::addColumn<QString>("before");
  QTest::addColumn<QString>("reason");  // how the notice begins
  QTest::newRow("nenhuma verificação") << ""
                                       << "Nenhuma verificação concluída";
  QTest::newRow("depois de Limpa Tela") << "limpa"
                                        << "Nenhuma verificação concluída";
  QTest::newRow("Abre Arquivo cancelado") << "cancelado"
                                          << "Nenhum arquivo foi escolhido";
  QTest::newRow("arquivo sem nome padrão") << "sem nome"
                                           << "O arquivo escolhido não possui um nome padrão";
  QTest::newRow("pasta sem arquivo da entrega") << "pasta vazia"
                                                << "A pasta verificada não tem nenhum arquivo da entrega";
}

void TestResultado::withNoCompletedCheckNothingIsWritten() {
  QFETCH(QString, before);
  QFETCH(QString, reason);
  Delivery delivery("2024.001", "001", 3);
  const std::string deliveredManifest = "0123456789ABCDEF0123456789ABCDEF\r\n";
  delivery.dir.Write("HASHV.txt", deliveredManifest);
  ShownWindow window;
  window->cbHash->setCurrentIndex(1);  // md4
  window->dlb1->SetDirectory(FolderOf(delivery));
  ReportSpy spy(*window);
  ModalAnswerer answerer;
  if (before == "limpa") {
    CheckDelivery(window, delivery, 1);
    QTest::mouseClick(window->btnLimpaTela, Qt::LeftButton);
  } else if (before == "pasta vazia") {
    for (const validador::RecordTypeIndex type : validador::kProcessingOrder) delivery.Remove(type);
    CheckDelivery(window, delivery, 1);
  } else if (!before.isEmpty()) {
    uitest::Type(window->edtNrBanco, QStringLiteral("001"));
    const std::string other = delivery.dir.Write("notas.txt", "x");
    window->SetFileChooser([&](QWidget*, const QString&) {
      return before == "cancelado" ? std::optional<QString>() : std::optional<QString>(Q(other));
    });
    QTest::mouseClick(window->btnAbreUm, Qt::LeftButton);
  }

  QTest::mouseClick(window->btnGeraResult, Qt::LeftButton);

  QCOMPARE(uitest::ReadFileBytes(ManifestOf(delivery)), deliveredManifest);
  QVERIFY(spy.shown.empty());
  QCOMPARE(answerer.OthersSeen(), 0);
  QCOMPARE(answerer.Boxes().size(), std::size_t{1});
  QCOMPARE(answerer.Boxes().front().title, QStringLiteral(" Validador "));
  QVERIFY2(answerer.Boxes().front().text.startsWith(reason), qPrintable(answerer.Boxes().front().text));
  QCOMPARE(answerer.Boxes().front().icon, QMessageBox::NoIcon);
  QVERIFY(window->btnGeraResult->isEnabled());
}

// The manifest goes into the folder that was checked, wherever the folder list has been
// moved since; the other folder's manifest is left alone; the preview names the folder.
void TestResultado::manifestGoesIntoTheCheckedFolder_data() {
  QTest::addColumn<bool>("oneFile");
  QTest::newRow("Abre Arquivos") << false;
  QTest::newRow("Abre Arquivo: a pasta do arquivo escolhido") << true;
}

void TestResultado::manifestGoesIntoTheCheckedFolder() {
  QFETCH(bool, oneFile);
  Delivery checked("2024.001", "001", 3);
  Delivery other("2024.002", "001", 3);
  const std::string othersManifest = "FEDCBA9876543210FEDCBA9876543210\r\n";
  other.dir.Write("HASHV.txt", othersManifest);
  ShownWindow window;
  if (oneFile) {
    uitest::Type(window->edtNrCaso, Q(checked.caso));
    uitest::Type(window->edtNrBanco, Q(checked.bank));
    window->dlb1->SetDirectory(FolderOf(other));
    window->SetFileChooser(
        [&](QWidget*, const QString&) { return std::optional<QString>(Q(checked.PathOf(validador::rtE))); });
    QTest::mouseClick(window->btnAbreUm, Qt::LeftButton);
  } else {
    CheckDelivery(window, checked, 2);
  }
  window->dlb1->SetDirectory(FolderOf(other));
  QString folderLine;
  QString folderTip;
  QString pdfPath;
  ModalAnswerer answerer([&](QWidget* modal) {
    if (auto* preview = qobject_cast<validador::ReportPreview*>(modal)) {
      folderLine = preview->FolderLine();
      folderTip = preview->findChild<QLabel*>(QStringLiteral("pastaVerificada"))->toolTip();
      pdfPath = preview->Target().PdfPath();
    }
    modal->close();
  });

  QTest::mouseClick(window->btnGeraResult, Qt::LeftButton);

  std::string expected;
  for (const std::string& digest : window->Engine().Memo2) expected += digest + "\r\n";
  QCOMPARE(uitest::ReadFileBytes(ManifestOf(checked)), expected);
  QCOMPARE(uitest::ReadFileBytes(ManifestOf(other)), othersManifest);
  QVERIFY2(folderLine.contains(QDir::toNativeSeparators(FolderOf(checked))), qPrintable(folderLine));
  // The line may be cut: its tooltip holds the whole folder.
  QCOMPARE(folderTip, QDir::toNativeSeparators(FolderOf(checked)));
  QCOMPARE(pdfPath, QDir(FolderOf(checked)).filePath(QStringLiteral("Resultado-2024.001.pdf")));
  QCOMPARE(window->dlb1->Directory(), FolderOf(other));
}

// "Salvar PDF..." proposes the checked folder and Resultado-<case>.pdf, writes the PDF
// and offers, above the pages, to open it; the print dialog's file field holds the same
// name.
void TestResultado::pdfAndPrintoutAreNamedAfterTheCase() {
  Delivery delivery("2024/0042-7", "001", 3);
  ShownWindow window;
  CheckDelivery(window, delivery, 2);
  const QString proposed = QDir(FolderOf(delivery)).filePath(QStringLiteral("Resultado-2024-0042-7.pdf"));
  QString dialogFolder, dialogFile, printFile;
  QStringList opened;
  QString savedLine;
  bool previewSeen = false;
  ModalAnswerer answerer([&](QWidget* modal) {
    if (auto* preview = qobject_cast<validador::ReportPreview*>(modal)) {
      if (previewSeen) return;  // back on top after a dialog of its own
      previewSeen = true;
      preview->SetFileOpener([&](const QString& path) {
        opened << path;
        return true;
      });
      QTimer::singleShot(0, preview, [&, preview] {
        preview->SavePdf();
        savedLine = preview->findChild<QLabel*>(QStringLiteral("pdfSalvo"))->text();
        emit preview->findChild<QLabel*>(QStringLiteral("pdfSalvo"))->linkActivated(QStringLiteral("abrir"));
        emit preview->findChild<QLabel*>(QStringLiteral("pdfSalvo"))->linkActivated(QStringLiteral("pasta"));
        preview->Print();
        preview->close();
      });
    } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
      dialogFolder = files->directory().absolutePath();
      dialogFile = files->selectedFiles().value(0);
      QMetaObject::invokeMethod(files, "accept");
    } else if (auto* lineEdit = modal->findChild<QLineEdit*>(QStringLiteral("filename"))) {
      printFile = lineEdit->text();
      modal->close();
    } else {
      modal->close();
    }
  });
  QTest::mouseClick(window->btnGeraResult, Qt::LeftButton);

  QCOMPARE(dialogFolder, FolderOf(delivery));
  QCOMPARE(dialogFile, proposed);
  QVERIFY(uitest::ReadFileBytes(proposed).rfind("%PDF", 0) == 0);
#ifdef Q_OS_WIN
  // With no printer installed (as under Wine), "Imprimir" says so instead of doing nothing.
  if (QPrinterInfo::availablePrinterNames().isEmpty()) {
    QCOMPARE(answerer.Boxes().size(), std::size_t{1});
    QVERIFY2(answerer.Boxes().front().text.contains(QStringLiteral("Não há impressora instalada")),
             qPrintable(answerer.Boxes().front().text));
  } else {
    QVERIFY(answerer.Boxes().empty());
  }
#else
  QVERIFY(answerer.Boxes().empty());
#endif
  QVERIFY2(savedLine.startsWith(QStringLiteral("PDF gravado na pasta %1 como Resultado-2024-0042-7.pdf. — ")
                                    .arg(QDir::toNativeSeparators(FolderOf(delivery)).toHtmlEscaped())),
           qPrintable(savedLine));
  QVERIFY2(!savedLine.contains(QStringLiteral("Atenção")), qPrintable(savedLine));
  QCOMPARE(opened, (QStringList{proposed, FolderOf(delivery)}));
#ifndef Q_OS_WIN
  // Windows prints through its own dialog, which has no file name field to read.
  QCOMPARE(printFile, proposed);
#else
  Q_UNUSED(printFile);
#endif
}

// A save dialog that could not open the proposed folder starts elsewhere (as one past
// Windows' path limit did): the line above the pages names the folder the PDF went to and
// that it is not the checked one.
void TestResultado::pdfSavedElsewhereSaysSo() {
  Delivery delivery("2024.0042-7", "001", 3);
  testsupport::TempDir other;
  const QString elsewhere = QDir(Q(other.Path().string())).filePath(QStringLiteral("Resultado.pdf"));
  ShownWindow window;
  CheckDelivery(window, delivery, 2);
  // Qt's own dialog, whose file a test can change on every system (Windows' native one
  // keeps the proposed folder under Wine).
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
  const auto nativeBack =
      qScopeGuard([] { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false); });
  QString savedLine;
  bool previewSeen = false;
  ModalAnswerer answerer([&](QWidget* modal) {
    if (auto* preview = qobject_cast<validador::ReportPreview*>(modal)) {
      if (previewSeen) return;
      previewSeen = true;
      QTimer::singleShot(0, preview, [&, preview] {
        preview->SavePdf();
        savedLine = preview->findChild<QLabel*>(QStringLiteral("pdfSalvo"))->text();
        preview->close();
      });
    } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
      files->selectFile(elsewhere);
      QMetaObject::invokeMethod(files, "accept");
    } else {
      modal->close();
    }
  });
  QTest::mouseClick(window->btnGeraResult, Qt::LeftButton);

  QVERIFY(uitest::ReadFileBytes(elsewhere).rfind("%PDF", 0) == 0);
  const QString expected =
      QStringLiteral("PDF gravado na pasta %1 como Resultado.pdf.<br>Atenção: não é a pasta proposta (%2).")
          .arg(QDir::toNativeSeparators(QFileInfo(elsewhere).absolutePath()).toHtmlEscaped(),
               QDir::toNativeSeparators(FolderOf(delivery)).toHtmlEscaped());
  QVERIFY2(savedLine.startsWith(expected), qPrintable(savedLine));
}

// A print that cannot be done (here: to a file where none can be made) is told in a
// message box naming where it was going, not dropped without a word.
void TestResultado::printThatFailsIsShown() {
#ifdef Q_OS_WIN
  QSKIP("Windows prints through its own dialog, which a test cannot fill in");
#else
  Delivery delivery("2024.0042-7", "001", 3);
  ShownWindow window;
  CheckDelivery(window, delivery, 2);
  const QString impossible = QStringLiteral("/proc/validador-teste/Resultado.pdf");
  bool previewSeen = false;
  bool dialogSeen = false;
  ModalAnswerer answerer([&](QWidget* modal) {
    if (auto* preview = qobject_cast<validador::ReportPreview*>(modal)) {
      if (previewSeen) return;
      previewSeen = true;
      QTimer::singleShot(0, preview, [preview] {
        preview->Print();
        preview->close();
      });
    } else if (auto* fileName = modal->findChild<QLineEdit*>(QStringLiteral("filename"))) {
      dialogSeen = true;
      fileName->setText(impossible);
      QMetaObject::invokeMethod(modal, "accept");
    } else {
      modal->close();
    }
  });
  QTest::mouseClick(window->btnGeraResult, Qt::LeftButton);

  QVERIFY(dialogSeen);
  QVERIFY(!answerer.Boxes().empty());
  const uitest::BoxSeen& box = answerer.Boxes().back();
  QCOMPARE(box.title, QStringLiteral("Imprimir relatório"));
  QVERIFY2(box.text.startsWith(QStringLiteral("Não foi possível imprimir o relatório em ") + impossible),
           qPrintable(box.text));
#endif
}

// A delivery about 300 characters deep (past Windows' old path limit): the folder list
// enters it, the check reads it, "Resultado" writes its manifest there, and the PDF and the
// error listing are saved there.
void TestResultado::deepFolderWorksEndToEnd() {
  Delivery delivery("2024.0042-7", "001", 3);
  QString deep = FolderOf(delivery);
  while (deep.size() < 300) deep += QStringLiteral("/pasta_de_entrega_com_nome_longo_%1").arg(deep.size());
  QVERIFY(QDir().mkpath(deep));
  const QStringList names = QDir(FolderOf(delivery)).entryList(QDir::Files);
  QCOMPARE(names.size(), 8);
  for (const QString& name : names) {
    QVERIFY(QFile::copy(QDir(FolderOf(delivery)).filePath(name), QDir(deep).filePath(name)));
  }
  ShownWindow window;
  uitest::Type(window->edtNrCaso, Q(delivery.caso));
  uitest::Type(window->edtNrBanco, Q(delivery.bank));
  window->cbHash->setCurrentIndex(2);
  window->dlb1->SetDirectory(deep);
  QCOMPARE(window->dlb1->Directory(), deep);
  QCOMPARE(window->dlb1->currentIndex().data(QFileSystemModel::FilePathRole).toString(), deep);

  QTest::mouseClick(window->btnAbreTodos, Qt::LeftButton);
  QVERIFY(window->Engine().Verificacao.has_value());
  QVERIFY2(!window->Engine().Log.HasErrorLine(),
           qPrintable(window->redtResultado->LinesAsShown().join(QLatin1Char('\n'))));

  const QString pdf = QDir(deep).filePath(QStringLiteral("Resultado-2024.0042-7.pdf"));
  bool previewSeen = false;
  ModalAnswerer answerer([&](QWidget* modal) {
    if (auto* preview = qobject_cast<validador::ReportPreview*>(modal)) {
      if (previewSeen) return;
      previewSeen = true;
      QTimer::singleShot(0, preview, [preview] {
        preview->SavePdf();
        preview->close();
      });
    } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
      QMetaObject::invokeMethod(files, "accept");
    } else {
      modal->close();
    }
  });
  QTest::mouseClick(window->btnGeraResult, Qt::LeftButton);
  QVERIFY(uitest::ReadFileBytes(QDir(deep).filePath(QStringLiteral("HASHV.txt"))).size() > 8 * 10);
  QVERIFY(uitest::ReadFileBytes(pdf).rfind("%PDF", 0) == 0);

  const QString listing = QDir(deep).filePath(QStringLiteral("Erros.csv"));
  window->SetListingSaveChooser([&](QWidget*, const QString&) {
    return std::optional<validador::ui::ListingSaveChoice>(
        validador::ui::ListingSaveChoice{listing, validador::ListingFormat::Csv});
  });
  window->SalvarListaDeErros();
  QVERIFY(!uitest::ReadFileBytes(listing).empty());
}

// Checked with RIPEMD-160, then SHA-1 (digests of the same length) typed in the algorithm
// box, another case number typed and the folder list moved: the report and the manifest's
// digest are still the check's, and "Confere Hash" with that digest finds every file intact.
void TestResultado::theReportIsTheChecksWhateverTheBoxesSayNow() {
  Delivery delivery("2024.001", "001", 3);
  Delivery other("2024.002", "001", 3);
  ShownWindow window;
  CheckDelivery(window, delivery, 4);  // ripemd160
  window->cbHash->setEditText(QStringLiteral("sha1"));
  uitest::Type(window->edtNrCaso, QStringLiteral("9999"));
  window->dlb1->SetDirectory(FolderOf(other));
  std::vector<DadosResultado> shown;
  window->SetReportShower([&](const DadosResultado& dados, QWidget*) { shown.push_back(dados); });
  ModalAnswerer answerer;

  QTest::mouseClick(window->btnGeraResult, Qt::LeftButton);

  QVERIFY(answerer.Boxes().empty());
  QCOMPARE(shown.size(), std::size_t{1});
  const std::string manifest = ManifestOf(delivery).toStdString();
  QCOMPARE(shown.front().algoritmo, QStringLiteral("ripemd160"));
  QCOMPARE(shown.front().digest, Q(validador::DigestOfFile(manifest, "ripemd160")));
  QCOMPARE(shown.front().numCaso, QStringLiteral("2024.001"));
  QVERIFY(!shown.front().logAlteradoAMao);

  window->dlb1->SetDirectory(FolderOf(delivery));
  window->SetConfereHashQuestion([&](QWidget*, const QString&) {
    validador::ui::ConfereHashChoice choice;
    choice.manifestDigest = shown.front().digest;
    return std::optional<validador::ui::ConfereHashChoice>(choice);
  });
  QTest::mouseClick(window->btnConfereHash, Qt::LeftButton);
  const QStringList log = window->redtResultado->LinesAsShown();
  QCOMPARE(log.first(), QStringLiteral("OK HASHV.txt"));
  QVERIFY2(log.filter(QRegularExpression(QStringLiteral("^ALTERADO"))).isEmpty(),
           qPrintable(log.join(QLatin1Char('\n'))));
  QCOMPARE(log.filter(QRegularExpression(QStringLiteral("^OK [A-Z]_.*\\.txt$"))).size(), 8);
}

void TestResultado::aLogAsWrittenIsNotMarked() {
  Delivery delivery("2024.001", "001", 3);
  delivery.Remove(validador::rtY);
  ShownWindow window;
  CheckDelivery(window, delivery, 2);
  std::vector<DadosResultado> shown;
  window->SetReportShower([&](const DadosResultado& dados, QWidget*) { shown.push_back(dados); });
  QTest::mouseClick(window->btnGeraResult, Qt::LeftButton);
  QCOMPARE(shown.size(), std::size_t{1});
  QVERIFY(!shown.front().logAlteradoAMao);
  QCOMPARE(shown.front().apuracao, QStringLiteral("8 arquivos: 7 sem erro, 1 com erro"));
}

QTEST_MAIN(TestResultado)
#include "ResultadoTest.moc"
