// The main window's commands and the frame every command runs in.

#include "ui/TfrmCarga.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QShortcut>
#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "preview/ReportTarget.h"
#include "branding/Branding.h"
#include "resultado/DadosDaCarga.h"
#include "hash/Calchash.h"
#include "qttexts/QtTexts.h"
#include "ui/MessageBoxes.h"
#include "ui/RememberedInputs.h"
#include "ui/WorkerRun.h"
#include "validation/check/EntradasDigitadas.h"
#include "validation/manifest/Manifesto.h"
#include "validation/delivery/StandardFiles.h"

namespace validador::ui {
namespace {

QString NoticeOfTextOutsideTheCodePage(const QString& input) {
  return QStringLiteral(
             "O %1 tem caracteres que o programa não aceita. "
             "Use só letras, algarismos e sinais comuns.")
      .arg(input);
}

}  // namespace

TfrmCarga::TfrmCarga(QWidget* parent) : QWidget(parent), relay_(this), carga_(&relay_) {
  // The PDF is named after the case number the report prints: the checked delivery's.
  showReport_ = [this](const DadosResultado& dados, QWidget* parentWindow) {
    MostraRelatorio(dados, parentWindow, ReportTarget{FromPath(carga_.PastaSelecionada), dados.numCaso});
  };
  FormCreate();
  ConnectTheEngine();
}

TfrmCarga::~TfrmCarga() = default;

void TfrmCarga::btnLimpaTelaClick() {
  RunCommand(btnLimpaTela, Kind::Other, [this] { carga_.LimpaTela(); });
}

void TfrmCarga::btnAbreTodosClick() {
  RunCheck(btnAbreTodos, [this] { return carga_.AbreArquivos(); });
}

void TfrmCarga::btnAbreUmClick() {
  RunCheck(btnAbreUm, [this] { return carga_.AbreArquivo(); });
}

void TfrmCarga::btnGeraResultClick() {
  RunCommand(btnGeraResult, Kind::Other, [this] {
    if (!MayReplaceManifest()) return;
    const ManifestoGravado manifest = carga_.GeraManifestoDaVerificacao();
    if (manifest.digest) {
      ShowResultReport(*manifest.digest);
    } else {
      ShowNotice(this, FromCp1252(TextoSemVerificacao(manifest.motivo)));
    }
  });
}

void TfrmCarga::btnConfereHashClick() {
  RunCommand(btnConfereHash, Kind::ConfereHash, [this] {
    const std::optional<ConfereHashChoice> choice = askConfereHash_(this, FromPath(carga_.dlb1));
    if (!choice) return;
    std::optional<std::string> manifestDigest;
    if (choice->manifestDigest) manifestDigest = choice->manifestDigest->toStdString();
    std::optional<std::string> algorithm;
    if (choice->algorithm) algorithm = choice->algorithm->toStdString();
    OfferTheStop();
    const ComandoResultado result = RunOnEngine(
        [this, &manifestDigest, &algorithm] { return carga_.ConfereHash(manifestDigest, algorithm); });
    if (result == ComandoResultado::AlgoritmoNaoCabe) ShowCommandError(this, FromCp1252(carga_.Recusa));
  });
}

std::optional<QString> TfrmCarga::ChooseWithDialog(QWidget* parent, const QString& initialFolder) {
  QString chosen = QFileDialog::getOpenFileName(parent, QString(), initialFolder,
                                                QStringLiteral("Arquivos Texto (*.txt)"));
  if (chosen.isEmpty()) return std::nullopt;
  return chosen;
}

bool TfrmCarga::AskWithMessageBox(QWidget* parent) {
  return AskActOrKeep(parent, QMessageBox::Question,
                      QStringLiteral("Interromper a verificação em andamento?\nNada será gravado na pasta."),
                      QStringLiteral("Interromper"), QStringLiteral("Continuar"));
}

// An open command: the inputs must fit the code page of the check's texts; while it
// runs, the overall progress follows its files and bytes, and the stop is offered.
void TfrmCarga::RunCheck(QPushButton* startedBy, const std::function<ComandoResultado()>& check) {
  RunCommand(startedBy, Kind::Check, [this, &check] {
    if (!InputsFitTheCodePage()) return;
    OfferTheStop();
    RunOnEngine(check);
  });
}

// The gauge then shows how the command ended, as the engine has it: full when it ran to its
// end, empty when it was interrupted, ended by an error or never got to its files.
ComandoResultado TfrmCarga::RunOnEngine(const std::function<ComandoResultado()>& command) {
  ClearListingView();
  ComandoResultado result = ComandoResultado::Concluido;
  try {
    RunOnWorker([&] { result = command(); });
  } catch (...) {
    progress_.Finish(OverallProgress::End::EndedByError);
    ShowOverallProgress();
    ShowState();
    throw;
  }
  progress_.Finish(result == ComandoResultado::Concluido      ? OverallProgress::End::Completed
                   : result == ComandoResultado::Interrompido ? OverallProgress::End::Interrupted
                                                              : OverallProgress::End::EndedByError);
  ShowOverallProgress();
  ShowState();
  return result;
}

void TfrmCarga::RunCommand(QPushButton* startedBy, Kind kind, const std::function<void()>& command) {
  if (state_ != CommandState::Idle) return;
  BeginRun(kind);
  try {
    command();
    if (kind == Kind::Other) ShowState();
  } catch (const std::exception& error) {
    RestoreCursor();
    if (kind == Kind::Other) ShowState();
    ShowCommandError(this, FromCp1252(error.what()));
  }
  EndRun(startedBy);
}

// The focus leaves the button before the buttons are switched off (Qt would move it on
// to the folder list); once a check has files to read, it goes to "Interromper".
void TfrmCarga::BeginRun(Kind kind) {
  state_ = CommandState::Running;
  running_ = kind;
  focusSetByCommand_ = false;
  if (QWidget* focused = focusWidget()) focused->clearFocus();
  SetCommandButtonsEnabled(false);
  DriveComboBox1->setEnabled(false);
  dlb1->setEnabled(false);
  InputsToEngine();
  carga_.WithdrawStop();
  if (rememberInputs_) SaveInputs();
}

void TfrmCarga::EndRun(QPushButton* startedBy) {
  SetCommandButtonsEnabled(true);
  DriveComboBox1->setEnabled(true);
  dlb1->setEnabled(true);
  btnInterromper->hide();
#ifdef VALIDADOR_HAS_LOAD
  btnCarregar->show();
#endif
  stopShortcut_->setEnabled(false);
  if (!focusSetByCommand_ && startedBy != nullptr) startedBy->setFocus(Qt::OtherFocusReason);
  state_ = CommandState::Idle;
  running_ = Kind::Other;
  if (closeWhenDone_) {
    closeWhenDone_ = false;
    close();
  }
}

void TfrmCarga::SetCommandButtonsEnabled(bool enabled) {
  for (QPushButton* button :
       {btnAbreTodos, btnAbreUm, btnGeraResult, btnLimpaTela, btnConfereHash, btnCarregar}) {
    button->setEnabled(enabled);
  }
}

void TfrmCarga::InputsToEngine() {
  carga_.edtNrCaso = ToCp1252(edtNrCaso->text());
  carga_.edtNrBanco = ToCp1252(edtNrBanco->text());
  // A typed name of the list counts as choosing its entry.
  const QString algorithm = cbHash->currentText();
  const int listed = cbHash->findText(algorithm, Qt::MatchExactly | Qt::MatchCaseSensitive);
  carga_.cbHashIndex = listed >= 0 ? listed : cbHash->currentIndex();
  carga_.cbHashText = ToCp1252(algorithm);
  shownAlgorithmIndex_ = cbHash->currentIndex();
  shownAlgorithmText_ = algorithm;
  carga_.dlb1 = ToPath(dlb1->Directory());
}

// The case and bank numbers are compared byte for byte with the delivery's
// Windows-1252 texts: a character that page cannot hold would be compared as '?'.
bool TfrmCarga::InputsFitTheCodePage() {
  const std::optional<EntradaForaDoCp1252> outside =
      EntradaForaDoCp1252De(edtNrCaso->text().toStdString(), edtNrBanco->text().toStdString());
  if (!outside) return true;
  const bool caso = outside->entrada == Entrada::Caso;
  ShowNotice(this, NoticeOfTextOutsideTheCodePage(caso ? QStringLiteral("n.º do caso")
                                                       : QStringLiteral("n.º do banco")));
  (caso ? edtNrCaso : edtNrBanco)->setFocus(Qt::OtherFocusReason);
  focusSetByCommand_ = true;
  return false;
}

// A HASHV.txt of more lines than the new one is kept unless the user says otherwise:
// it may be the whole delivery's, and the new one a single file's.
bool TfrmCarga::MayReplaceManifest() {
  const std::optional<ManifestoMaisLongo> longer = carga_.ManifestoMaisLongoDaVerificacao();
  return !longer || askToReplace_(this, static_cast<qsizetype>(longer->oldLines),
                                  static_cast<qsizetype>(longer->newLines));
}

void TfrmCarga::ShowResultReport(const std::string& manifestDigest) {
  showReport_(DadosDaCarga(carga_, redtResultado->LinesAsShown(), manifestDigest), this);
}

void TfrmCarga::OfferTheStop() {
  btnCarregar->hide();
  btnInterromper->setEnabled(true);
  btnInterromper->show();
  btnInterromper->setFocus(Qt::OtherFocusReason);
  stopShortcut_->setEnabled(true);
}

// The question is asked once at a time: while it is open, or once a stop is asked for,
// the state is Stopping and another Escape or click asks nothing. The command is held
// meanwhile, so that it does not end behind the question.
bool TfrmCarga::OfferToStop() {
  if (!CheckRunning() || state_ != CommandState::Running) return false;
  state_ = CommandState::Stopping;
  // The command waits at its next block while the user answers; that time is no work.
  carga_.Pause();
  progress_.Pause();
  const bool stop = askToStop_(this);
  if (stop) carga_.RequestStop();
  progress_.Resume();
  carga_.Resume();
  if (!stop) {
    state_ = CommandState::Running;
    return false;
  }
  btnInterromper->setEnabled(false);
  return true;
}

void TfrmCarga::closeEvent(QCloseEvent* event) {
  // A running command must end first: the window closes then. A check or "Confere Hash"
  // is interrupted first when the user agrees; otherwise the window stays.
  if (state_ != CommandState::Idle) {
    event->ignore();
    if (!CheckRunning() || OfferToStop()) closeWhenDone_ = true;
    return;
  }
  if (rememberInputs_) SaveInputs();
  event->accept();
}

void TfrmCarga::RememberInputs() {
  rememberInputs_ = true;
  RestoreInputs(*this);
}

void TfrmCarga::SaveInputs() const { ui::SaveInputs(*this); }

}  // namespace validador::ui
