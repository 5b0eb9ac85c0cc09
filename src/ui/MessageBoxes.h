#pragma once
// The program's message boxes: plain notices, the general error handler's box and the
// questions with two answers. Each waits until the user closes it.

#include <QMessageBox>
#include <QString>

class QWidget;

namespace validador::ui {

// A plain notice captioned with the program's title, with one OK button and no icon.
void ShowNotice(QWidget* parent, const QString& text);

// An error that ended a command: captioned with the program's title, the message with
// a full stop added when it has none, the error icon.
void ShowCommandError(QWidget* parent, const QString& message);

// A question captioned with the program's title, with two buttons: `act` and `keep`, which
// is the default and the answer to Escape. True when the user chose `act`.
bool AskActOrKeep(QWidget* parent, QMessageBox::Icon icon, const QString& text, const QString& act,
                  const QString& keep);

}  // namespace validador::ui
