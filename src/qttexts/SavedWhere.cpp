/*
 * Works out where a saved file went, whether that is the proposed folder, and builds the
 * Portuguese sentence shown after a save.
 */
#include "qttexts/SavedWhere.h"

#include <QDir>
#include <QFileInfo>

namespace validador {
namespace {

// The folder as the file system resolves it (links followed); as written when it is gone.
QString Resolved(const QString& folder) {
  const QString canonical = QFileInfo(folder).canonicalFilePath();
  // canonicalFilePath is empty for a folder that does not exist; the written form, cleaned and
  // with '/' separators, is compared instead.
  return canonical.isEmpty() ? QDir::cleanPath(QDir::fromNativeSeparators(folder)) : canonical;
}

bool SameFolder(const QString& a, const QString& b) {
#ifdef Q_OS_WIN
  // Windows file names ignore case, so "C:\Casos" and "c:/casos" count as one folder there.
  constexpr Qt::CaseSensitivity kCase = Qt::CaseInsensitive;
#else
  constexpr Qt::CaseSensitivity kCase = Qt::CaseSensitive;
#endif
  return Resolved(a).compare(Resolved(b), kCase) == 0;
}

}  // namespace

SavedWhere SavedWhereOf(const QString& path, const QString& proposedFolder) {
  const QFileInfo file(path);
  SavedWhere where;
  where.folder = QDir::toNativeSeparators(file.absolutePath());
  where.name = file.fileName();
  // With no proposal, elsewhere stays false and no warning is added.
  if (!proposedFolder.isEmpty()) {
    where.proposedFolder = QDir::toNativeSeparators(QDir::cleanPath(proposedFolder));
    where.elsewhere = !SameFolder(file.absolutePath(), proposedFolder);
  }
  return where;
}

QString SavedText(const QString& done, const SavedWhere& where) {
  return QStringLiteral("%1 na pasta %2 como %3.").arg(done, where.folder, where.name) +
         ElsewhereWarning(where);
}

QString ElsewhereWarning(const SavedWhere& where) {
  if (!where.elsewhere) return {};
  return QStringLiteral("\nAtenção: não é a pasta proposta (%1).").arg(where.proposedFolder);
}

}  // namespace validador
