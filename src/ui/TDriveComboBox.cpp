#include "ui/TDriveComboBox.h"

#include <QDir>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStorageInfo>

namespace validador::ui {
namespace {

// Kernel and runtime file systems that hold no user folders.
bool IsPseudoFileSystem(const QStorageInfo& volume) {
  static const QStringList pseudo = {
      QStringLiteral("proc"),       QStringLiteral("sysfs"),       QStringLiteral("devpts"),
      QStringLiteral("cgroup"),     QStringLiteral("cgroup2"),     QStringLiteral("mqueue"),
      QStringLiteral("securityfs"), QStringLiteral("debugfs"),     QStringLiteral("tracefs"),
      QStringLiteral("bpf"),        QStringLiteral("fusectl"),     QStringLiteral("configfs"),
      QStringLiteral("pstore"),     QStringLiteral("binfmt_misc"), QStringLiteral("autofs"),
      QStringLiteral("hugetlbfs")};
  return pseudo.contains(QString::fromLatin1(volume.fileSystemType()));
}

// A drive root ("C:/", as Qt writes it on Windows): its paths ignore letter case.
bool IsDriveRoot(const QString& root) {
  return root.size() >= 2 && root.at(1) == QLatin1Char(':') && root.at(0).isLetter();
}

// Paths are compared as Qt writes them, with '/' (a Windows folder given with '\' too);
// a root that ends with '/' ("/", "C:/") holds every path that starts with it.
bool Contains(const QString& root, const QString& folder) {
  const QString path = QDir::fromNativeSeparators(folder);
  const Qt::CaseSensitivity letters = IsDriveRoot(root) ? Qt::CaseInsensitive : Qt::CaseSensitive;
  if (root.endsWith(QLatin1Char('/'))) return path.startsWith(root, letters);
  return path.compare(root, letters) == 0 || path.startsWith(root + QLatin1Char('/'), letters);
}

QString WithoutLongPathPrefix(const QString& path) {
  // "\\?\UNC\servidor\pasta" is "\\servidor\pasta"; "\\?\C:\pasta" is "C:\pasta". The
  // program reaches long paths by itself; the prefix only hides a path's drive or server.
  static const QString kLongUnc = QStringLiteral("\\\\?\\UNC\\");
  static const QString kLong = QStringLiteral("\\\\?\\");
  QString native = path;
  native.replace(QLatin1Char('/'), QLatin1Char('\\'));
  if (native.startsWith(kLongUnc, Qt::CaseInsensitive))
    return QStringLiteral("\\\\") + path.mid(kLongUnc.size());
  const bool drive = native.size() > kLong.size() + 1 && native[kLong.size()].isLetter() &&
                     native[kLong.size() + 1] == QLatin1Char(':');
  if (native.startsWith(kLong) && drive) return path.mid(kLong.size());
  return path;
}

}  // namespace

TDriveComboBox::TDriveComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  lineEdit()->setPlaceholderText(QStringLiteral("Caminho de uma pasta"));
  setToolTip(QStringLiteral("Escolha um disco, ou digite ou cole o caminho de uma pasta e tecle Enter"));
  // Each drive shown with the system's separators ("C:\\"), kept as Qt writes paths ("C:/").
  for (const QString& root : MountedRoots()) addItem(QDir::toNativeSeparators(root), root);
  connect(this, &QComboBox::activated, this,
          [this](int index) { emit DriveChosen(itemData(index).toString()); });
  // Return in the box: the typed or pasted path (a drive's root is one too).
  connect(lineEdit(), &QLineEdit::returnPressed, this, [this] {
    const QString path = CleanedPath(lineEdit()->text());
    if (!path.isEmpty()) emit PathTyped(path);
  });
}

QString TDriveComboBox::CleanedPath(const QString& typed) {
  QString path = typed.trimmed();
  if (path.size() >= 2 && path.startsWith(QLatin1Char('"')) && path.endsWith(QLatin1Char('"'))) {
    path = path.mid(1, path.size() - 2).trimmed();
  }
  return WithoutLongPathPrefix(path);
}

QStringList TDriveComboBox::Drives() const {
  QStringList roots;
  for (int i = 0; i < count(); ++i) roots << itemData(i).toString();
  return roots;
}

void TDriveComboBox::ShowDriveOf(const QString& folder) {
  const QSignalBlocker quiet(this);
  const int index = findData(RootOf(folder, Drives()));
  if (index >= 0) setCurrentIndex(index);
  setEditText(QDir::toNativeSeparators(folder));
  lineEdit()->setCursorPosition(0);
  lineEdit()->setToolTip(QDir::toNativeSeparators(folder));
}

QStringList TDriveComboBox::MountedRoots() {
  QStringList roots;
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    if (!volume.isValid() || !volume.isReady() || IsPseudoFileSystem(volume)) continue;
    if (!roots.contains(volume.rootPath())) roots << volume.rootPath();
  }
  if (!roots.contains(QDir::rootPath())) roots << QDir::rootPath();
  roots.sort();
  return roots;
}

QString TDriveComboBox::RootOf(const QString& folder, const QStringList& roots) {
  QString best;
  for (const QString& root : roots) {
    if (Contains(root, folder) && root.size() > best.size()) best = root;
  }
  return best;
}

}  // namespace validador::ui
