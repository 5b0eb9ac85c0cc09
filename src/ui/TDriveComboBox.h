#pragma once
// The drive list: the mounted volumes of the machine, by their root folders. Choosing
// one tells the folder list to move to it. Its box also takes a folder's path, typed or
// pasted: Return asks for that folder. It shows the folder list's current folder.

#include <QComboBox>
#include <QStringList>

namespace validador::ui {

class TDriveComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit TDriveComboBox(QWidget* parent = nullptr);

  // Root folders of the listed volumes, in list order, as Qt writes paths ("C:/"); the list
  // shows them with the system's separators.
  QStringList Drives() const;
  // Shows the volume that holds `folder` (the deepest root that contains it) in the list,
  // and the folder's path in the box.
  void ShowDriveOf(const QString& folder);

  // The root folders of the mounted, ready volumes, sorted, pseudo file systems left out.
  static QStringList MountedRoots();
  // The deepest of `roots` that contains `folder`; empty when none does.
  static QString RootOf(const QString& folder, const QStringList& roots);
  // A path as typed or pasted: blanks, line breaks and quotes around it left out.
  // Windows' long-path forms become the plain ones ("\\?\C:\x" is "C:\x",
  // "\\?\UNC\srv\x" is "\\srv\x").
  static QString CleanedPath(const QString& typed);

 signals:
  void DriveChosen(const QString& root);
  // A path was typed or pasted into the box and Return pressed.
  void PathTyped(const QString& path);
};

}  // namespace validador::ui
