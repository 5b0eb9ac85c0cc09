// The error listing of the last check in the window: the lines with faults of each file,
// right of the line total once a check has run to its end (the whole table in its
// tooltip), and "Salvar lista de erros…", offered in the log box's context menu and in
// those of the lines with faults and of the overall progress.

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <QTableView>
#include <algorithm>
#include <exception>
#include <optional>
#include <string>

#include "platform/ReplaceFile.h"
#include "qttexts/QtTexts.h"
#include "qttexts/SavedWhere.h"
#include "ui/ListingSummary.h"
#include "ui/TfrmCarga.h"
#include "validation/check/CheckInputs.h"
#include "validation/check/EntregaDaCarga.h"
#include "validation/listing/ListingFile.h"
#include "validation/listing/ListingText.h"

namespace validador::ui {
namespace {

// Right of the line total, from the folder list's left edge (or further right when the
// total is wider) up to the right edge of the file box.
const QRect kLinesWithFaultsPlace(336, 72, 419, 16);
constexpr int kGapAfterTotal = 8;

const QString kSaveHint =
    QStringLiteral("<p>Clique: Lista de erros (Ctrl+L). Botão direito: Salvar lista de erros…</p>");

// Why a save may not go to `path`: it is a file the check reads (a standard file of the
// chosen or the checked folder, their HASHV.txt, the chosen file), however it is named.
std::optional<QString> InputAt(const Carga& carga, const QString& path) {
  const std::optional<std::string> input = EntradaNoLugarDe(ToPath(path), EntradasDaCarga(carga));
  if (!input) return std::nullopt;
  return QStringLiteral("\"%1\" é um arquivo da entrega: não pode ser substituído.")
      .arg(QDir::toNativeSeparators(FromPath(*input)));
}

}  // namespace

void TfrmCarga::CreateListingView() {
  // Every check collects its error listing, the rows of each file up to the usual cap.
  carga_.ListagemPedida = ErrorListing::kDefaultMaxErrors;
  actSalvarListaErros = new QAction(QStringLiteral("Salvar lista de erros…"), this);
  actSalvarListaErros->setObjectName(QStringLiteral("salvarListaErros"));
  actSalvarListaErros->setEnabled(false);
  connect(actSalvarListaErros, &QAction::triggered, this, [this] { SalvarListaDeErros(); });
  redtResultado->AddLogAction(actSalvarListaErros);
  redtResultado->SetSaveRefusal([this](const QString& path) { return InputAt(carga_, path); });
  actListaErros = new QAction(QStringLiteral("Lista de erros…"), this);
  actListaErros->setObjectName(QStringLiteral("listaErros"));
  actListaErros->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  actListaErros->setShortcutContext(Qt::WindowShortcut);
  actListaErros->setEnabled(false);
  addAction(actListaErros);
  connect(actListaErros, &QAction::triggered, this, [this] { MostraListaDeErros(); });
  redtResultado->AddLogAction(actListaErros);
  actAbrirPasta = new QAction(QStringLiteral("Abrir pasta verificada"), this);
  actAbrirPasta->setObjectName(QStringLiteral("abrirPasta"));
  actAbrirPasta->setEnabled(false);
  connect(actAbrirPasta, &QAction::triggered, this, [this] { AbrePastaVerificada(); });
  redtResultado->AddLogAction(actAbrirPasta);

  lblLinhasComErro = new QLabel(GroupBox4);
  lblLinhasComErro->setGeometry(kLinesWithFaultsPlace);
  lblLinhasComErro->hide();
  lblLinhasComErro->setCursor(Qt::PointingHandCursor);
  lblLinhasComErro->installEventFilter(this);
  for (QLabel* label : {lblLinhasComErro, lblProgressoGeral}) {
    label->setContextMenuPolicy(Qt::ActionsContextMenu);
    label->addAction(actListaErros);
    label->addAction(actSalvarListaErros);
    label->addAction(actAbrirPasta);
  }
}

bool TfrmCarga::ListingAvailable() const {
  return carga_.Verificacao.has_value() && !carga_.Veredictos.empty();
}

QString TfrmCarga::SuggestedListingPath() const {
  return InCheckedFolder(QStringLiteral("Erros"), QStringLiteral(".csv"));
}

void TfrmCarga::ShowListing() {
  if (!ListingAvailable()) {
    ClearListingView();
    return;
  }
  actAbrirPasta->setEnabled(true);
  actSalvarListaErros->setEnabled(true);
  actListaErros->setEnabled(true);
  if (listaErros_ != nullptr && carga_.Verificacao)
    listaErros_->SetListing(carga_.Listagem, carga_.Verificacao->pasta);
  const QString details = ListingDetails(carga_.Listagem) + kSaveHint;
  lblLinhasComErro->setToolTip(details);
  lblProgressoGeral->setToolTip(details);
  const int left = std::max(kLinesWithFaultsPlace.left(), lblTotReg->geometry().right() + 1 + kGapAfterTotal);
  lblLinhasComErro->setGeometry(left, kLinesWithFaultsPlace.top(), kLinesWithFaultsPlace.right() + 1 - left,
                                kLinesWithFaultsPlace.height());
  const QString line = LinesWithFaultsLine(carga_.Veredictos);
  lblLinhasComErro->setText(
      lblLinhasComErro->fontMetrics().elidedText(line, Qt::ElideRight, lblLinhasComErro->width()));
  lblLinhasComErro->show();
}

void TfrmCarga::ClearListingView() {
  actAbrirPasta->setEnabled(false);
  actSalvarListaErros->setEnabled(false);
  actListaErros->setEnabled(false);
  if (listaErros_ != nullptr) listaErros_->SetListing(ErrorListing(), std::string());
  lblLinhasComErro->setToolTip(QString());
  lblProgressoGeral->setToolTip(QString());
  lblLinhasComErro->hide();
  lblLinhasComErro->clear();
}

void TfrmCarga::MostraListaDeErros() {
  if (CommandRunning() || !ListingAvailable() || !carga_.Verificacao) return;
  if (listaErros_ == nullptr) {
    listaErros_ = new TfrmListaErros(this);
    listaErros_->SetSaver([this] { SalvarListaDaTabela(); });
    connect(listaErros_, &TfrmListaErros::OpenFolderAsked, this,
            [this](const QString& folder) { OpenFolderInFileManager(folder); });
    listaErros_->move(
        PlaceBeside(frameGeometry(), listaErros_->frameGeometry().size(), screen()->availableGeometry()));
  }
  listaErros_->SetListing(carga_.Listagem, carga_.Verificacao->pasta);
  listaErros_->show();
  listaErros_->raise();
  listaErros_->activateWindow();
}

void TfrmCarga::SalvarListaDeErros() {
  if (CommandRunning() || !ListingAvailable()) return;
  if (const std::optional<QString> saved = SaveListing(carga_.Listagem)) {
    TellSaved(QStringLiteral("Lista de erros gravada"), *saved, SuggestedListingPath());
  }
}

// With a filter on, the table's own rows, and the table says so; else the whole listing.
void TfrmCarga::SalvarListaDaTabela() {
  if (CommandRunning() || !ListingAvailable() || listaErros_ == nullptr) return;
  const bool filtered = listaErros_->FilterOn();
  const ErrorListing listing = filtered ? listaErros_->ShownListing() : carga_.Listagem;
  const std::optional<QString> saved = SaveListing(listing);
  if (!saved) return;
  const QString where = QDir::toNativeSeparators(*saved);
  QString text = filtered ? QStringLiteral("Gravadas em %1 as %2 linhas que a tabela mostra (%3).")
                                .arg(where)
                                .arg(listaErros_->tabela->model()->rowCount())
                                .arg(listaErros_->FilterDescription())
                          : QStringLiteral("Lista de erros gravada em %1.").arg(where);
  text += ElsewhereWarning(SavedWhereOf(*saved, QFileInfo(SuggestedListingPath()).absolutePath()));
  listaErros_->ShowSaved(text, QFileInfo(*saved).absolutePath());
}

// Written whole or not at all, as the manifest is; an error leaves the old file and says
// which file could not be written. The path written, or nothing.
std::optional<QString> TfrmCarga::SaveListing(const ErrorListing& listing) {
  const std::optional<ListingSaveChoice> choice = chooseListingSave_(this, SuggestedListingPath());
  if (!choice || choice->path.isEmpty()) return std::nullopt;
  if (const std::optional<QString> refused = InputAt(carga_, choice->path)) {
    QMessageBox::warning(this, QStringLiteral("Salvar lista de erros"), *refused);
    return std::nullopt;
  }
  try {
    WriteListingFile(ToPath(choice->path), choice->format, listing, EntregaDaCarga(carga_));
  } catch (const std::exception& error) {
    QMessageBox::warning(this, QStringLiteral("Salvar lista de erros"),
                         QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2.")
                             .arg(QDir::toNativeSeparators(QFileInfo(choice->path).absoluteFilePath()),
                                  FromCp1252(error.what())));
    return std::nullopt;
  }
  return QFileInfo(choice->path).absoluteFilePath();
}

}  // namespace validador::ui
