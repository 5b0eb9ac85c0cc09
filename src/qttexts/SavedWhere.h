#pragma once
// The words every save of the windows ends with: the full folder the file went to and its
// name, and a warning when that folder is not the one proposed (a save dialog that could
// not open the proposed folder starts in another one, and a file saved there is easily
// believed to lie beside the delivery).

#include <QString>

namespace validador {

struct SavedWhere {
  QString folder;  // the folder written to, with the system's separators
  QString name;    // the file's name
  bool elsewhere = false;
  QString proposedFolder;  // with the system's separators; empty when none was proposed
};

// Where `path` lies, against `proposedFolder` (Qt's separators or the system's; empty: no
// proposal). Folders are compared as the file system resolves them.
SavedWhere SavedWhereOf(const QString& path, const QString& proposedFolder);

// "<done> na pasta <folder> como <name>.", and on a line of its own the warning below when
// it went elsewhere. `done` as "Log gravado".
QString SavedText(const QString& done, const SavedWhere& where);

// "\nAtenção: não é a pasta proposta (<proposed>)." when the file went elsewhere; empty when not.
QString ElsewhereWarning(const SavedWhere& where);

}  // namespace validador
