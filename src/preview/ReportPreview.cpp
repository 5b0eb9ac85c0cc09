/*
 * A dialog showing a Report through QPrintPreviewWidget, which asks for pages by emitting
 * paintRequested. PaintPages answers by rendering into the printer it is given, both for the
 * screen and, through view_->print(), for actual printing. A tool bar drives paging, zoom,
 * printing and saving as PDF. An info bar names the checked folder and, after a save, the PDF with
 * links to open it or its folder. paintError_ carries a rendering failure from PaintPages back to
 * Print; opening files goes through the replaceable openFile_.
 */
#include "preview/ReportPreview.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QScreen>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <functional>
#include <utility>

#include "qttexts/SavedWhere.h"
#include "report/ReportRenderer.h"

namespace validador {

namespace {

constexpr double kZoomStep = 1.25;
constexpr double kScreenShare = 0.9;
constexpr double kWindowAspect = 0.85;  // width / height: an A4 page and the tool bar

// E.g. page 3 of 12 gives "Página 3 de 12".
QString PageLabelText(int page, int count) { return QStringLiteral("Página %1 de %2").arg(page).arg(count); }

}  // namespace

ReportPreview::ReportPreview(Report& report, QWidget* parent, ReportTarget target)
    : QDialog(parent), report_(report), printer_(QPrinter::HighResolution), target_(std::move(target)) {
  setWindowTitle(QStringLiteral("Visualização do relatório"));
  // The printer takes the report's full-page A4 layout before the preview widget is built on it,
  // so previewed pages match the paper.
  printer_.setPageLayout(report_.PageLayout());
  printer_.setDocName(report_.Title());
  view_ = new QPrintPreviewWidget(&printer_, this);
  view_->setViewMode(QPrintPreviewWidget::SinglePageView);
  view_->fitInView();
  connect(view_, &QPrintPreviewWidget::paintRequested, this, &ReportPreview::PaintPages);
  // previewChanged fires whenever the pages are regenerated, keeping the label's count in step.
  connect(view_, &QPrintPreviewWidget::previewChanged, this, &ReportPreview::UpdatePageLabel);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // Both bars add themselves to layout() here, so they sit above view_. view_ is added last with
  // stretch 1 and takes the remaining height; FitToScreen runs after all of them because it uses
  // sizeHint.
  BuildToolBar();
  BuildInfoBar();
  layout->addWidget(view_, 1);
  FitToScreen();
}

int ReportPreview::CurrentPage() const { return view_->currentPage(); }
int ReportPreview::PageCount() const { return view_->pageCount(); }

void ReportPreview::PaintPages(QPrinter* printer) {
  QString error;
  // Only a failure is recorded; a success leaves any earlier message, which Print clears before it
  // prints.
  if (!RenderReport(report_, *printer, &error)) paintError_ = error;
}

void ReportPreview::BuildToolBar() {
  auto* toolBar = new QToolBar(this);
  toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);  // text where there is no icon
  layout()->addWidget(toolBar);
  const QStyle* look = style();
  AddAction(
      toolBar, QStringLiteral("Primeira página"), QKeySequence(Qt::Key_Home), [this] { ShowFirstPage(); },
      look->standardIcon(QStyle::SP_MediaSkipBackward));
  AddAction(
      toolBar, QStringLiteral("Página anterior"), QKeySequence(Qt::Key_PageUp),
      [this] { ShowPreviousPage(); }, look->standardIcon(QStyle::SP_MediaSeekBackward));
  pageLabel_ = new QLabel(toolBar);
  pageLabel_->setContentsMargins(6, 0, 6, 0);
  pageLabel_->setAlignment(Qt::AlignCenter);
  // Wide enough for "Página 999 de 999" plus the 6 + 6 margins, so the tool bar does not shift as
  // the numbers change.
  pageLabel_->setMinimumWidth(pageLabel_->fontMetrics().horizontalAdvance(PageLabelText(999, 999)) + 12);
  toolBar->addWidget(pageLabel_);
  AddAction(
      toolBar, QStringLiteral("Próxima página"), QKeySequence(Qt::Key_PageDown), [this] { ShowNextPage(); },
      look->standardIcon(QStyle::SP_MediaSeekForward));
  AddAction(
      toolBar, QStringLiteral("Última página"), QKeySequence(Qt::Key_End), [this] { ShowLastPage(); },
      look->standardIcon(QStyle::SP_MediaSkipForward));
  toolBar->addSeparator();
  // Each step divides or multiplies the zoom factor by 1.25.
  AddAction(toolBar, QStringLiteral("−"), QKeySequence::ZoomOut, [this] { view_->zoomOut(kZoomStep); });
  AddAction(toolBar, QStringLiteral("+"), QKeySequence::ZoomIn, [this] { view_->zoomIn(kZoomStep); });
  AddAction(toolBar, QStringLiteral("Largura da página"), QKeySequence(Qt::CTRL | Qt::Key_W),
            [this] { view_->fitToWidth(); });
  AddAction(toolBar, QStringLiteral("Página inteira"), QKeySequence(Qt::CTRL | Qt::Key_0),
            [this] { view_->fitInView(); });
  toolBar->addSeparator();
  AddAction(toolBar, QStringLiteral("Imprimir..."), QKeySequence::Print, [this] { Print(); });
  AddAction(toolBar, QStringLiteral("Salvar PDF..."), QKeySequence::Save, [this] { SavePdf(); });
  AddAction(toolBar, QStringLiteral("Fechar"), QKeySequence(Qt::Key_Escape), [this] { reject(); });
}

void ReportPreview::AddAction(QToolBar* toolBar, const QString& text, const QKeySequence& shortcut,
                              const std::function<void()>& command, const QIcon& icon) {
  QAction* action = toolBar->addAction(icon, text);
  action->setShortcut(shortcut);
  // E.g. "Imprimir... (Ctrl+P)", in the platform's own key names.
  if (!shortcut.isEmpty())
    action->setToolTip(text + QStringLiteral(" (") + shortcut.toString(QKeySequence::NativeText) +
                       QStringLiteral(")"));
  // The dialog is the connection's context, so the command is disconnected when the dialog goes.
  connect(action, &QAction::triggered, this, command);
}

void ReportPreview::ShowPage(int page) {
  // Clamps to 1..PageCount(): Next on the last of 12 pages asks for 13 and stays on 12. With no
  // pages nothing moves, but the label is still refreshed.
  if (PageCount() > 0) view_->setCurrentPage(std::clamp(page, 1, PageCount()));
  UpdatePageLabel();
}

void ReportPreview::ShowFirstPage() { ShowPage(1); }
void ReportPreview::ShowPreviousPage() { ShowPage(CurrentPage() - 1); }
void ReportPreview::ShowNextPage() { ShowPage(CurrentPage() + 1); }
void ReportPreview::ShowLastPage() { ShowPage(PageCount()); }

void ReportPreview::UpdatePageLabel() { pageLabel_->setText(PageLabelText(CurrentPage(), PageCount())); }

QString ReportPreview::FolderLine() const {
  // Empty when no folder is known; ShowInfoBar then hides this line.
  if (target_.folder.isEmpty()) return {};
  return QStringLiteral("Pasta verificada: %1 — manifesto HASHV.txt gravado nela")
      .arg(QDir::toNativeSeparators(target_.folder));
}

// The print dialog's file field shows the same name as the PDF's save dialog. The
// printer keeps that file only when the user prints to a file: choosing a printer in
// the dialog empties it, and so does cancelling.
void ReportPreview::Print() {
#ifdef Q_OS_WIN
  // Windows' own print dialog shows nothing at all when no printer is installed.
  if (QPrinterInfo::availablePrinterNames().isEmpty()) {
    QMessageBox::information(
        this, QStringLiteral("Imprimir relatório"),
        QStringLiteral("Não há impressora instalada neste computador. Use \"Salvar PDF\" "
                       "para guardar o relatório e imprimi-lo em outro."));
    return;
  }
#endif
  // Set before the dialog so its print-to-file field proposes the same name as SavePdf.
  printer_.setOutputFileName(target_.PdfPath());
  // Native format sends the job to the chosen printer rather than to Qt's PDF writer.
  printer_.setOutputFormat(QPrinter::NativeFormat);
  QPrintDialog dialog(&printer_, this);
  dialog.setWindowTitle(QStringLiteral("Imprimir relatório"));
  if (dialog.exec() == QDialog::Accepted) {
    // Cleared so that only a failure of this print is reported.
    paintError_.clear();
    // Emits paintRequested on printer_, so PaintPages renders the report again for the job.
    view_->print();
    if (!paintError_.isEmpty() || printer_.printerState() == QPrinter::Error) {
      // Names the file when printing to a file, otherwise the printer.
      const QString where = printer_.outputFileName().isEmpty()
                                ? printer_.printerName()
                                : QDir::toNativeSeparators(printer_.outputFileName());
      QMessageBox::warning(
          this, QStringLiteral("Imprimir relatório"),
          QStringLiteral("Não foi possível imprimir o relatório em %1.%2")
              .arg(where, paintError_.isEmpty() ? QString() : QStringLiteral("\n") + paintError_));
    }
  } else {
    printer_.setOutputFileName(QString());
  }
}

void ReportPreview::SavePdf() {
  QFileDialog dialog(this, QStringLiteral("Salvar relatório em PDF"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilter(QStringLiteral("Arquivos PDF (*.pdf)"));
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  // The folder is set only when one is known; selectFile then proposes PdfPath's name in it.
  if (!target_.folder.isEmpty()) dialog.setDirectory(target_.folder);
  dialog.selectFile(target_.PdfPath());
  // Cancelling, or choosing nothing, leaves savedPdf_ and the info bar as they were.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString path = dialog.selectedFiles().constFirst();
  QString error;
  // On failure the renderer's own message is shown, and the PDF saved earlier stays the one
  // offered.
  if (!SaveReportPdf(report_, path, &error)) {
    QMessageBox::warning(this, windowTitle(), error);
    return;
  }
  savedPdf_ = path;
  ShowInfoBar();
}

// Two lines under the tool bar: the checked folder and, once saved, the PDF with a link
// that opens it. No window of its own, so the preview keeps the keyboard.
void ReportPreview::BuildInfoBar() {
  infoBar_ = new QWidget(this);
  auto* bar = new QVBoxLayout(infoBar_);
  bar->setSpacing(2);
  bar->setContentsMargins(6, 3, 6, 3);
  folderLabel_ = new QLabel(FolderLine(), infoBar_);
  folderLabel_->setObjectName(QStringLiteral("pastaVerificada"));
  folderLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  savedLabel_ = new QLabel(infoBar_);
  savedLabel_->setObjectName(QStringLiteral("pdfSalvo"));
  savedLabel_->setTextFormat(Qt::RichText);
  // "pasta" opens the folder; any other link, here "abrir", opens the PDF itself.
  connect(savedLabel_, &QLabel::linkActivated, this, [this](const QString& link) {
    if (link == QStringLiteral("pasta")) {
      OpenSavedPdfFolder();
    } else {
      OpenSavedPdf();
    }
  });
  // The folder may be long: it takes the room there is and never widens the window.
  folderLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  folderLabel_->setToolTip(QDir::toNativeSeparators(target_.folder));
  bar->addWidget(folderLabel_);
  bar->addWidget(savedLabel_);
  layout()->addWidget(infoBar_);
  ShowInfoBar();
}

void ReportPreview::ShowInfoBar() {
  folderLabel_->setVisible(!target_.folder.isEmpty());
  savedLabel_->setVisible(!savedPdf_.isEmpty());
  if (!savedPdf_.isEmpty()) {
    // Where it went, in full: the save dialog may have opened in another folder.
    const SavedWhere where = SavedWhereOf(savedPdf_, target_.folder);
    // The path is escaped before the <br> and links are added, since the label is rich text and a
    // path may hold '<' or '&'.
    QString text = SavedText(QStringLiteral("PDF gravado"), where).toHtmlEscaped();
    text.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    savedLabel_->setText(
        text + QStringLiteral(" — <a href=\"abrir\">Abrir</a> · <a href=\"pasta\">Abrir pasta</a>"));
    savedLabel_->setToolTip(QDir::toNativeSeparators(savedPdf_));
  }
  // The whole bar is hidden when both of its lines are.
  infoBar_->setVisible(!target_.folder.isEmpty() || !savedPdf_.isEmpty());
}

void ReportPreview::OpenSavedPdf() {
  if (savedPdf_.isEmpty()) return;
  // openFile_ is OpenWithDesktop unless SetFileOpener replaced it.
  if (!openFile_(savedPdf_)) {
    QMessageBox::warning(
        this, windowTitle(),
        QStringLiteral("Não foi possível abrir %1").arg(QDir::toNativeSeparators(savedPdf_)));
  }
}

void ReportPreview::OpenSavedPdfFolder() {
  if (savedPdf_.isEmpty()) return;
  // absolutePath gives the folder that holds the file.
  const QString folder = QFileInfo(savedPdf_).absolutePath();
  if (!openFile_(folder)) {
    QMessageBox::warning(
        this, windowTitle(),
        QStringLiteral("Não foi possível abrir a pasta %1").arg(QDir::toNativeSeparators(folder)));
  }
}

bool ReportPreview::OpenWithDesktop(const QString& path) {
  // Opens the file: URL with the desktop's default handler; false when that fails.
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void ReportPreview::FitToScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect available = screen->availableGeometry();
  // 90% of the available height, with width 0.85 of that height. E.g. 1040 px gives 936 × 795,
  // widened to the sizeHint if needed but never wider than the screen.
  const int height = static_cast<int>(available.height() * kScreenShare);
  const int pageWidth = static_cast<int>(height * kWindowAspect);
  resize(std::min(available.width(), std::max(pageWidth, sizeHint().width())), height);
}

}  // namespace validador
