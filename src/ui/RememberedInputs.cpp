/*
 * Saves the load window's folder, hash algorithm, case number and bank number to a per-user INI
 * file, and puts them back into the window later.
 */
#include "ui/RememberedInputs.h"

#include <QDir>
#include <QSettings>
#include <memory>

#include "ui/TfrmCarga.h"

namespace validador::ui {
namespace {

const QString kFolder = QStringLiteral("entradas/pasta");
const QString kAlgorithm = QStringLiteral("entradas/algoritmo");
const QString kCase = QStringLiteral("entradas/caso");
const QString kBank = QStringLiteral("entradas/banco");

std::unique_ptr<QSettings> Settings() {
  // Opens a fresh settings object on each call, always on the same user-scope INI file.
  return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Validador"),
                                     QStringLiteral("validador"));
}

}  // namespace

void SaveInputs(const TfrmCarga& window) {
  const std::unique_ptr<QSettings> stored = Settings();
  QSettings& settings = *stored;
  settings.setValue(kFolder, QDir::toNativeSeparators(window.dlb1->Directory()));
  const QString algorithm = window.cbHash->currentText();
  // The algorithm is stored only when its text matches one of the box's items exactly, letter case
  // included.
  if (window.cbHash->findText(algorithm, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0) {
    settings.setValue(kAlgorithm, algorithm);
  }
  settings.setValue(kCase, window.edtNrCaso->text());
  settings.setValue(kBank, window.edtNrBanco->text());
  settings.sync();
}

void RestoreInputs(TfrmCarga& window) {
  const std::unique_ptr<QSettings> stored = Settings();
  const QSettings& settings = *stored;
  const QString folder = settings.value(kFolder).toString();
  // When no folder was saved, or the saved one no longer exists, the folder list stays where it
  // is.
  if (!folder.isEmpty() && QDir(folder).exists()) window.dlb1->SetDirectory(folder);
  const int algorithm = window.cbHash->findText(settings.value(kAlgorithm).toString(),
                                                Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (algorithm >= 0) window.cbHash->setCurrentIndex(algorithm);
  // Case and bank are always set, and they get empty text when nothing was saved.
  window.edtNrCaso->setText(settings.value(kCase).toString());
  window.edtNrBanco->setText(settings.value(kBank).toString());
}

}  // namespace validador::ui
