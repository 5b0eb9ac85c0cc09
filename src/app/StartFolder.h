#pragma once
// The folder the program is started on: `validador PASTA`, as the file manager's
// "Verificar com o Validador" starts it. The folder list opens there (a file's path: its
// folder), over the folder remembered from the last run.

#include <QString>
#include <QStringList>
#include <optional>

namespace validador::ui {
class TfrmCarga;
}

namespace validador::app {

// The first argument after the program's name that is not an option; nothing when none.
std::optional<QString> StartFolderArgument(const QStringList& arguments);

// Opens the folder of the arguments in the window's folder list, as one typed into the
// drive box (a folder that is not there: a notice). Returns false when none was given or
// it could not be opened.
bool ChooseStartFolder(ui::TfrmCarga& window, const QStringList& arguments);

}  // namespace validador::app
