/*
 * Shows the program's modal message boxes, each captioned with the program's title. Notices and
 * errors share ShowBox, while questions build their own box with two buttons.
 */
#include "ui/MessageBoxes.h"

#include <QMessageBox>
#include <QPushButton>

#include "base/Errors.h"
#include "branding/Branding.h"
#include "qttexts/QtTexts.h"
#include "base/Mensagens.h"

namespace validador::ui {
namespace {

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) {
  QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
  // Plain text, so a message holding '<' or '&' is not read as markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace

void ShowNotice(QWidget* parent, const QString& text) {
  ShowBox(parent, QMessageBox::NoIcon, ProgramTitle(), text);
}

void ShowCommandError(QWidget* parent, const QString& message) {
  const QString text = QString::fromStdString(MessageWithFullStop(message.toStdString()));
  ShowBox(parent, QMessageBox::Critical, ProgramTitle(), text);
}

bool AskActOrKeep(QWidget* parent, QMessageBox::Icon icon, const QString& text, const QString& act,
                  const QString& keep) {
  QMessageBox box(icon, ProgramTitle(), text, QMessageBox::NoButton, parent);
  QPushButton* acting = box.addButton(act, QMessageBox::AcceptRole);
  QPushButton* keeping = box.addButton(keep, QMessageBox::RejectRole);
  box.setDefaultButton(keeping);
  box.setEscapeButton(keeping);
  box.exec();
  // Any way of closing the box other than the act button, Escape included, answers false.
  return box.clickedButton() == acting;
}

}  // namespace validador::ui
