/*
 * A rich-text log box that appends styled lines, lists its lines and saves them to a file through
 * a context-menu action. AppendLine and Reset share the base colour and a flag that tells whether
 * the first line is already in place. SaveLogAs chains the path suggestion, the chooser, an
 * optional refusal check and SaveLines before it emits LogSaved.
 */
#include "ui/TLogBox.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QSaveFile>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <optional>

#include "ui/WindowLook.h"

namespace validador::ui {

// The base colour starts as the palette's text colour; Reset turns it blue.
TLogBox::TLogBox(QWidget* parent) : QTextEdit(parent), baseColour_(palette().color(QPalette::Text)) {
  setAcceptRichText(true);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setFont(LogBaseFont());
  document()->setDefaultFont(LogBaseFont());
  setTabChangesFocus(true);
}

void TLogBox::keyPressEvent(QKeyEvent* event) {
  // Tab moves focus away from the box, so Ctrl+Tab is the way to type a tab.
  if (event->key() == Qt::Key_Tab && event->modifiers() == Qt::ControlModifier) {
    insertPlainText(QStringLiteral("\t"));
    event->accept();
    return;
  }
  QTextEdit::keyPressEvent(event);
}

QTextCharFormat TLogBox::BaseFormat() const {
  QTextCharFormat format;
  format.setFont(LogBaseFont());
  format.setForeground(baseColour_);
  return format;
}

QTextCharFormat TLogBox::StyleFormat(LogStyle style) {
  QTextCharFormat format;
  if (style == LogStyle::Plain) return format;
  const bool error = style == LogStyle::Error;
  format.setFontPointSize(error ? kErrorPoints : kNormalPoints);
  format.setForeground(error ? kLogRed : kLogBlue);
  return format;
}

void TLogBox::AppendLine(const QString& text, LogStyle style) {
  QTextCursor cursor(document());
  cursor.movePosition(QTextCursor::End);
  const QTextCharFormat base = BaseFormat();
  cursor.beginEditBlock();
  // The first line after a reset fills the empty first block instead of leaving a blank line above
  // it. The flag covers a first line that was empty: that line leaves the document empty, and
  // without the flag the next line would overwrite it.
  if (appendedSinceReset_ || !document()->isEmpty()) {
    cursor.insertBlock(QTextBlockFormat(), base);
  } else {
    cursor.setBlockCharFormat(base);
  }
  const int start = cursor.position();
  // Each line starts from the base format, so it takes nothing from the styled line before it.
  cursor.insertText(text, base);
  if (style != LogStyle::Plain) {
    const QTextCharFormat styled = StyleFormat(style);
    cursor.setPosition(start);
    cursor.setPosition(start + static_cast<int>(text.size()), QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(styled);
    cursor.mergeBlockCharFormat(styled);
  }
  cursor.endEditBlock();
  appendedSinceReset_ = true;
  verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void TLogBox::Reset() {
  clear();
  baseColour_ = kLogBlue;
  setTextColor(kLogBlue);
  appendedSinceReset_ = false;
}

QStringList TLogBox::LinesAsShown() const {
  QStringList lines;
  // An empty document still has one empty block; returning no lines keeps an empty log from being
  // saved as a blank line.
  if (document()->isEmpty()) return lines;
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    lines << block.text();
  }
  return lines;
}

QMenu* TLogBox::CreateLogContextMenu(const QPoint& at) {
  QMenu* menu = createStandardContextMenu(at);
  AddLogActions(menu);
  return menu;
}

// The log's own actions, after the box's editing ones.
void TLogBox::AddLogActions(QMenu* menu) {
  menu->addSeparator();
  QAction* save = menu->addAction(QStringLiteral("Salvar log…"), this, [this] { SaveLogAs(); });
  save->setObjectName(QStringLiteral("salvarLog"));
  for (QAction* added : addedActions_) {
    if (added != nullptr) menu->addAction(added);
  }
}

void TLogBox::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = CreateLogContextMenu(event->pos());
  // popup does not wait for the user, so the menu deletes itself when it closes.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

std::optional<QString> TLogBox::SaveLines(const QString& path) const {
  // QSaveFile writes to a separate file and replaces the target only on commit, so a failed save
  // leaves any old file as it was.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  file.write("\xEF\xBB\xBF");  // UTF-8, said at the start: Notepad and the like read it so
  for (const QString& line : LinesAsShown()) {
    file.write(line.toUtf8());
    // Every line, the last one included, ends with CR LF.
    file.write("\r\n");
  }
  if (!file.commit()) return file.errorString();
  return std::nullopt;
}

void TLogBox::SaveLogAs() {
  const QString suggested = suggestedPath_ ? suggestedPath_() : QString();
  const std::optional<QString> path = chooseSave_(this, suggested);
  if (!path || path->isEmpty()) return;
  // The optional refusal check may reject the path with a message; when it does, nothing is
  // written.
  if (const std::optional<QString> refused = refusal_ ? refusal_(*path) : std::nullopt) {
    QMessageBox::warning(this, QStringLiteral("Salvar log"), *refused);
    return;
  }
  if (const std::optional<QString> error = SaveLines(*path)) {
    QMessageBox::warning(
        this, QStringLiteral("Salvar log"),
        QStringLiteral("Não foi possível gravar %1:\n%2").arg(QDir::toNativeSeparators(*path), *error));
    return;
  }
  emit LogSaved(*path, suggested);
}

std::optional<QString> TLogBox::ChooseWithDialog(QWidget* parent, const QString& suggested) {
  QString chosen = QFileDialog::getSaveFileName(parent, QStringLiteral("Salvar log"), suggested,
                                                QStringLiteral("Arquivos Texto (*.txt)"));
  // An empty name means the dialog was cancelled.
  if (chosen.isEmpty()) return std::nullopt;
  return chosen;
}

}  // namespace validador::ui
