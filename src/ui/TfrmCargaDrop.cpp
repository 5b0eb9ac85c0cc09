// Choosing the folder by dropping it (or one of its files) anywhere on the window, or by
// typing or pasting its path into the drive box; and opening the checked folder in the
// system's file manager. The boxes that take dropped text would otherwise write the file's
// name into themselves: they pass a drop of files to the window.

#include <optional>

#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMessageBox>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

#include "qttexts/QtTexts.h"
#include "qttexts/SavedWhere.h"
#include "ui/FolderDrop.h"
#include "ui/MessageBoxes.h"
#include "ui/TfrmCarga.h"

namespace validador::ui {
namespace {

bool IsDragOrDrop(const QEvent* event) {
  return event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove ||
         event->type() == QEvent::Drop;
}

}  // namespace

// The window takes drops itself, and each text box and the log's viewport get this window as event
// filter. A drop of files on one of them then chooses the folder instead of writing the file's
// name into the box.
void TfrmCarga::AcceptFolderDrops() {
  setAcceptDrops(true);
  const QList<QWidget*> takers = {edtNrCaso, edtNrBanco, cbHash->lineEdit(), DriveComboBox1->lineEdit(),
                                  redtResultado->viewport()};
  for (QWidget* taker : takers) taker->installEventFilter(this);
}

// Refused while a command runs, so the folder cannot change under a check. The result tells the
// caller whether to accept the drop.
bool TfrmCarga::ChooseDroppedFolder(const QMimeData* drop) {
  if (CommandRunning()) return false;
  const std::optional<QString> folder = FolderOfDrop(drop);
  if (!folder) return false;
  dlb1->SetDirectory(*folder);
  return true;
}

// A folder is taken as typed, and a file gives the folder that holds it: "C:\x\a.txt" chooses
// "C:/x".
bool TfrmCarga::OpenTypedPath(const QString& path) {
  if (CommandRunning()) return false;
  const QFileInfo typed(path);
  if (typed.isDir()) {
    dlb1->SetDirectory(QDir::fromNativeSeparators(typed.absoluteFilePath()));
    return true;
  }
  if (typed.isFile()) {
    dlb1->SetDirectory(QDir::fromNativeSeparators(typed.absolutePath()));
    return true;
  }
  // Anything else is refused, and the drive box goes back to the drive of the folder still chosen.
  ShowNotice(this, QStringLiteral("A pasta não existe: %1").arg(QDir::toNativeSeparators(path)));
  DriveComboBox1->ShowDriveOf(dlb1->Directory());
  return false;
}

void TfrmCarga::AbrePastaVerificada() {
  // Does nothing until a check has set Verificacao.
  if (CommandRunning() || !carga_.Verificacao) return;
  OpenFolderInFileManager(FromPath(carga_.Verificacao->pasta));
}

void TfrmCarga::OpenFolderInFileManager(const QString& folder) {
  // A set openFolder_ takes the place of the desktop service. Either way, a false result becomes a
  // notice.
  const bool opened =
      openFolder_ ? openFolder_(folder) : QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
  if (!opened) {
    ShowNotice(this, QStringLiteral("Não foi possível abrir a pasta %1 no gerenciador de arquivos.")
                         .arg(QDir::toNativeSeparators(folder)));
  }
}

void TfrmCarga::TellSaved(const QString& done, const QString& path, const QString& proposed) {
  // With no proposed path, nothing is compared. A save outside the proposed folder gets the
  // warning icon.
  const SavedWhere where =
      SavedWhereOf(path, proposed.isEmpty() ? QString() : QFileInfo(proposed).absolutePath());
  const QMessageBox::Icon icon = where.elsewhere ? QMessageBox::Warning : QMessageBox::Information;
  if (AskActOrKeep(this, icon, SavedText(done, where), QStringLiteral("Abrir &pasta"),
                   QStringLiteral("OK"))) {
    OpenFolderInFileManager(QFileInfo(path).absolutePath());
  }
}

void TfrmCarga::dragEnterEvent(QDragEnterEvent* event) {
  // Accepting only while idle and only when the drop holds a folder lets the cursor show a refusal
  // otherwise.
  if (!CommandRunning() && FolderOfDrop(event->mimeData())) event->acceptProposedAction();
}

void TfrmCarga::dragMoveEvent(QDragMoveEvent* event) {
  if (!CommandRunning() && FolderOfDrop(event->mimeData())) event->acceptProposedAction();
}

void TfrmCarga::dropEvent(QDropEvent* event) {
  if (ChooseDroppedFolder(event->mimeData())) event->acceptProposedAction();
}

bool TfrmCarga::eventFilter(QObject* watched, QEvent* event) {
  // A left click on the faults line opens the error list and is consumed.
  if (watched == lblLinhasComErro && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    MostraListaDeErros();
    return true;
  }
  // DragEnter, DragMove and Drop all arrive as QDropEvent, which makes the cast below sound.
  if (IsDragOrDrop(event)) {
    auto* drop = static_cast<QDropEvent*>(event);
    // A drag carrying URLs is consumed in every branch, so the box never inserts names. Plain text
    // still falls through to the box's own handling.
    if (drop->mimeData()->hasUrls()) {
      if (event->type() == QEvent::Drop) {
        if (ChooseDroppedFolder(drop->mimeData())) drop->acceptProposedAction();
      } else if (!CommandRunning() && FolderOfDrop(drop->mimeData())) {
        drop->acceptProposedAction();
      } else {
        drop->ignore();
      }
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace validador::ui
