// "Carregar" in the main window: the chosen folder checked and loaded into a database
// from the same read, the log ending with where the rows went; and its dialog.

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <cstddef>
#include <optional>

#include "UiSupport.h"
#include "support/Delivery.h"
#include "support/RunProcess.h"
#include "support/TempDir.h"
#include "ui/CarregarDialog.h"
#include "ui/TLogBox.h"

using testsupport::Delivery;
using uitest::ModalAnswerer;
using uitest::Q;
using uitest::ShownWindow;
using validador::ui::CarregarChoice;
using validador::ui::CarregarDialog;
using validador::ui::TfrmCarga;

namespace {

// The tests read the window right after this returns, so each relies on the clicked command having
// finished within the click.
void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// What the sqlite3 program prints for a query.
QString Sqlite(const QString& database, const QString& sql) {
  // Runs the sqlite3 shell on the file. Its default output gives one row per line, with columns
  // joined by '|', so a count with a minimum reads as "3|2024.0042-7\n".
  return Q(testsupport::RunProcess("/usr/bin/sqlite3", {database.toStdString(), sql.toStdString()}).out);
}

// The window, with the delivery's folder and numbers, answering "Carregar" with `choice`.
void Prepare(TfrmCarga& window, const Delivery& delivery, const CarregarChoice& choice) {
  // Fills both fields and points the folder box at the delivery in Qt's '/' form. It then swaps
  // the dialog for a question that answers at once, so no modal window blocks the click.
  uitest::Type(window.edtNrCaso, Q(delivery.caso));
  uitest::Type(window.edtNrBanco, Q(delivery.bank));
  window.dlb1->SetDirectory(QDir::fromNativeSeparators(Q(delivery.dir.Path().string())));
  // The choice is copied into the lambda. The braced temporary the callers pass may end after
  // Prepare returns, but the answer stays valid for the click.
  window.SetCarregarQuestion(
      [choice](QWidget*, const QString&) { return std::optional<CarregarChoice>(choice); });
}

// "Carregar" with `choice` on the delivery, and the log's lines after it.
QStringList LoadAndReadLog(TfrmCarga& window, const Delivery& delivery, const CarregarChoice& choice) {
  // The faulty-delivery test calls this twice on one window, so each call sets the inputs and the
  // answer anew before clicking.
  Prepare(window, delivery, choice);
  Click(window.btnCarregar);
  return window.redtResultado->LinesAsShown();
}

}  // namespace

class TestCarregar : public QObject {
  Q_OBJECT

 private slots:
  void loadsTheChosenFolderAndTellsWhereInTheLog();
  void faultyDeliveryLoadsNothingUnlessWithErrors();
  void interruptedLoadLeavesTheDatabaseAsItWas();
  void dialogProposesTheCaseFileAndNeverStoresThePassword();
  void dialogProposesAFolderThatExists();
};

void TestCarregar::loadsTheChosenFolderAndTellsWhereInTheLog() {
  Delivery delivery("2024.0042-7", "987", 3);
  testsupport::TempDir folder;
  const QString database = Q(folder.File("casos.sqlite"));
  ShownWindow window;
  ModalAnswerer answerer;

  // The target is the SQLite file and both flags are off. The faulty-delivery test turns the
  // second flag on and gets a partial load.
  const QStringList lines = LoadAndReadLog(*window, delivery, {database, false, false});

  // A clean load shows no message box; the answerer would have recorded any that appeared.
  QCOMPARE(answerer.Boxes().size(), std::size_t{0});
  // The load's report comes after the check's own closing line. It gives the load number and
  // target first, then one count per table, starting with the agency table's three rows.
  const qsizetype closing =
      lines.indexOf(QStringLiteral("****              Fim da Verificação              ****"));
  QVERIFY2(closing > 0, qPrintable(lines.join(QLatin1Char('\n'))));
  QCOMPARE(lines.mid(closing + 1, 2),
           (QStringList{QStringLiteral("Carga 1 gravada em ") + database + QLatin1Char(':'),
                        QStringLiteral("    a_cadastro_agencia: 3 linhas")}));
  // A single row is written in the singular, unlike the three rows above.
  QVERIFY(lines.contains(QStringLiteral("    i_identifica_dados: 1 linha")));
  // There are three statement rows, and the smallest operation id is the case number typed into
  // the window.
  QCOMPARE(Sqlite(database, QStringLiteral("SELECT count(*), min(id_operacao) FROM e_extrato_bancario")),
           QStringLiteral("3|2024.0042-7\n"));
  // After the run the window is back at rest: Carregar is shown and usable, Interromper is hidden
  // and the gauge is full.
  QVERIFY(window->btnCarregar->isVisible());
  QVERIFY(window->btnCarregar->isEnabled());
  QVERIFY(!window->btnInterromper->isVisible());
  QCOMPARE(window->G->value(), window->G->maximum());
}

void TestCarregar::faultyDeliveryLoadsNothingUnlessWithErrors() {
  Delivery delivery("2024.0042-7", "987", 3);
  // An E record with missing fields makes the check find errors; the header is written again after
  // the change.
  delivery.WriteLines(validador::rtE, {"E\t987\tfaltam campos"});
  delivery.WriteHeader();
  testsupport::TempDir folder;
  const QString database = Q(folder.File("casos.sqlite"));
  ShownWindow window;
  ModalAnswerer answerer;

  // Without the partial flag nothing is written. The last log line says so, and sqlite_master
  // lists no table at all.
  QCOMPARE(LoadAndReadLog(*window, delivery, {database, false, false}).last(),
           QStringLiteral("Nada foi carregado em ") + database +
               QStringLiteral(": a verificação encontrou erros."));
  QCOMPARE(Sqlite(database, QStringLiteral("SELECT count(*) FROM sqlite_master")), QStringLiteral("0\n"));

  // Same window and database, now with the flag on. The load is numbered 1 because the refused one
  // left nothing; the statement table stays empty, the accounts table gets its three rows, and the
  // log ends with the error count.
  const QStringList lines = LoadAndReadLog(*window, delivery, {database, true, false});
  QVERIFY2(lines.contains(QStringLiteral("Carga parcial 1 gravada em ") + database + QLatin1Char(':')),
           qPrintable(lines.join(QLatin1Char('\n'))));
  QCOMPARE(lines.last(), QStringLiteral("    erros_carga: 1 erro"));
  QCOMPARE(Sqlite(database, QStringLiteral("SELECT count(*) FROM e_extrato_bancario")),
           QStringLiteral("0\n"));
  QCOMPARE(Sqlite(database, QStringLiteral("SELECT count(*) FROM c_cadastro_contas")), QStringLiteral("3\n"));
}

// "Interromper" stops the check and so the load: the transaction is rolled back, the
// database keeps only the earlier load.
void TestCarregar::interruptedLoadLeavesTheDatabaseAsItWas() {
  testsupport::TempDir folder;
  const QString database = Q(folder.File("casos.sqlite"));
  ShownWindow window;
  ModalAnswerer answerer;
  Delivery earlier("2024.0041-1", "987", 2);
  // The earlier two-row delivery gives the database one load to keep.
  LoadAndReadLog(*window, earlier, {database, false, false});
  QCOMPARE(Sqlite(database, QStringLiteral("SELECT count(*) FROM cargas")), QStringLiteral("1\n"));

  // Twenty thousand rows make a run long enough to be interrupted while it is still going.
  Delivery large("2024.0042-7", "987", 20000);
  Prepare(*window, large, {database, false, false});
  // The stop question answers yes at once, so no box appears for it.
  window->SetStopQuestion([](QWidget*) { return true; });
  bool offered = false;
  // This zero-delay timer can only fire while the check yields to the event loop. When it fires,
  // it records that Interromper has taken Carregar's place and then presses it.
  QTimer::singleShot(0, &*window, [&] {
    offered = window->btnInterromper->isVisible() && !window->btnCarregar->isVisible();
    Click(window->btnInterromper);
  });
  Click(window->btnCarregar);

  // This proves the timer fired during the run, not after it.
  QVERIFY(offered);
  const QStringList lines = window->redtResultado->LinesAsShown();
  QVERIFY2(lines.contains(QStringLiteral("Verificação interrompida pelo usuário")),
           qPrintable(lines.join(QLatin1Char('\n'))));
  // No load line is logged. The database holds exactly what the earlier load left: one load with
  // its case number, its two statement rows and a file that passes the integrity check.
  QVERIFY(lines.filter(QStringLiteral("gravada em")).isEmpty());
  QCOMPARE(Sqlite(database, QStringLiteral("SELECT count(*), min(num_caso) FROM cargas")),
           QStringLiteral("1|2024.0041-1\n"));
  QCOMPARE(Sqlite(database, QStringLiteral("SELECT count(*) FROM e_extrato_bancario")),
           QStringLiteral("2\n"));
  QCOMPARE(Sqlite(database, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok\n"));
  QVERIFY(window->btnCarregar->isVisible() && window->btnCarregar->isEnabled());
  QCOMPARE(answerer.Boxes().size(), std::size_t{0});
}

void TestCarregar::dialogProposesTheCaseFileAndNeverStoresThePassword() {
  uitest::TemporarySettings settings;
  {
    // The '/' and ':' in the case number become '_' in the proposed SQLite file name, and the
    // server fields stay disabled until PostgreSQL is picked.
    CarregarDialog dialog(QStringLiteral("2024/0042:7"));
    QVERIFY(dialog.rbSqlite->isChecked());
    QVERIFY(dialog.edtArquivo->text().endsWith(QStringLiteral("2024_0042_7.sqlite")));
    QVERIFY(!dialog.edtServidor->isEnabled());
    dialog.rbPostgres->setChecked(true);
    QVERIFY(dialog.edtServidor->isEnabled());
    dialog.edtServidor->setText(QStringLiteral("dados.local"));
    dialog.edtPorta->setText(QStringLiteral("5433"));
    dialog.edtBanco->setText(QStringLiteral("casos"));
    dialog.edtUsuario->setText(QStringLiteral("ana"));
    // The space and the '&' in the password come out as %20 and %26 in the target's query string.
    dialog.edtSenha->setText(QStringLiteral("se gredo&"));
    dialog.chkComErros->setChecked(true);
    dialog.show();
    Click(dialog.btnCarregar);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const CarregarChoice choice = dialog.Choice();
    QCOMPARE(choice.target, QStringLiteral("postgresql://ana@dados.local:5433/casos?password=se%20gredo%26"));
    QVERIFY(choice.partial);
    QVERIFY(!choice.replace);
  }
  // Opens the same user-scope INI file after the dialog's block has ended. The server is stored
  // there, but no part of the password is.
  QSettings stored(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Validador"),
                   QStringLiteral("validador"));
  QFile file(stored.fileName());
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  QVERIFY2(text.contains("dados.local"), text.constData());
  QVERIFY2(!text.contains("gredo"), text.constData());
  // The next time, the server is proposed again, the password is not.
  CarregarDialog again(QStringLiteral("2024"));
  // A new dialog picks PostgreSQL and the server again from those settings, and its password field
  // is empty.
  QVERIFY(again.rbPostgres->isChecked());
  QCOMPARE(again.edtServidor->text(), QStringLiteral("dados.local"));
  QCOMPARE(again.edtSenha->text(), QString());
  // A server with no database named is not taken.
  again.edtBanco->clear();
  again.show();
  // An empty database name keeps the dialog open with a notice instead of accepting.
  Click(again.btnCarregar);
  QVERIFY(again.isVisible());
  QCOMPARE(again.lblAviso->text(), QStringLiteral("Informe o banco de dados."));
  // Nor a SQLite file in a folder that is not there.
  again.rbSqlite->setChecked(true);
  testsupport::TempDir folder;
  // The folder named in the notice is a path under the temporary directory that is never created.
  const QString missing = Q((folder.Path() / "sumiu").string());
  again.edtArquivo->setText(missing + QStringLiteral("/casos.sqlite"));
  Click(again.btnCarregar);
  QVERIFY(again.isVisible());
  QCOMPARE(again.lblAviso->text(), QStringLiteral("A pasta do arquivo não existe: ") + missing);
}

// The proposed file lies in a folder that exists, even when the remembered one is gone.
void TestCarregar::dialogProposesAFolderThatExists() {
  uitest::TemporarySettings settings;
  testsupport::TempDir folder;
  // The stored folder is a path under the temporary directory that is never made.
  const QString gone = Q((folder.Path() / "apagada").string());
  QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Validador"),
            QStringLiteral("validador"))
      .setValue(QStringLiteral("carga/pasta"), gone);
  const CarregarDialog dialog(QStringLiteral("2024.7"));
  const QFileInfo proposed(QDir::fromNativeSeparators(dialog.edtArquivo->text()));
  // Dots in the case number stay in the file name, unlike the '/' and ':' above.
  QCOMPARE(proposed.fileName(), QStringLiteral("2024.7.sqlite"));
  QVERIFY2(proposed.absoluteDir().exists(), qPrintable(proposed.absolutePath()));
  QVERIFY(proposed.absolutePath() != gone);
}

QTEST_MAIN(TestCarregar)
#include "TfrmCargaCarregarTest.moc"
