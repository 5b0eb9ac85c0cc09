/*
 * Takes the start folder from the command line and opens it in the window's folder list.
 */
#include "app/StartFolder.h"

#include <optional>

#include "ui/TDriveComboBox.h"
#include "ui/TfrmCarga.h"

namespace validador::app {

std::optional<QString> StartFolderArgument(const QStringList& arguments) {
  // Index 0, the program's name, is skipped. Options starting with '-' and blank arguments are
  // also skipped, and the first other argument is returned untrimmed.
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    if (!arguments[i].startsWith(QLatin1Char('-')) && !arguments[i].trimmed().isEmpty()) return arguments[i];
  }
  return std::nullopt;
}

bool ChooseStartFolder(ui::TfrmCarga& window, const QStringList& arguments) {
  const std::optional<QString> folder = StartFolderArgument(arguments);
  // Short-circuits to false when no folder was given; otherwise the cleaned path is opened as
  // typed.
  return folder && window.OpenTypedPath(ui::TDriveComboBox::CleanedPath(*folder));
}

}  // namespace validador::app
