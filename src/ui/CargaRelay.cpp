/*
 * Turns the engine's hook calls, whose text comes as Windows-1252 bytes or as paths, into Qt text
 * and sends it out again as the relay's signals. ChooseFile is the one hook that returns a value.
 * It runs the installed chooser on the relay's own thread and hands the answer back as a path.
 */
#include "ui/CargaRelay.h"

#include <QThread>

#include "qttexts/QtTexts.h"

namespace validador::ui {

// Copies the snapshot one field at a time: the file goes through FromPath, the texts through
// FromCp1252, and the numbers are copied unchanged.
ShownValues ShownValuesOf(const CargaSnapshot& state) {
  ShownValues values;
  values.file = FromPath(state.file);
  values.lineTotal = FromCp1252(state.lineTotal);
  values.lineTotalVisible = state.lineTotalVisible;
  for (std::size_t i = 0; i < state.declaredCounts.size(); ++i) {
    values.declaredCounts[i] = FromCp1252(state.declaredCounts[i]);
  }
  values.gaugeMax = state.gaugeMax;
  values.gaugePos = state.gaugePos;
  values.algorithmIndex = state.algorithmIndex;
  values.algorithmText = FromCp1252(state.algorithmText);
  // Digests keep the snapshot's order.
  for (const std::string& digest : state.digests) values.digests << FromCp1252(digest);
  return values;
}

void CargaRelay::FileStarted(const std::string& path, RecordTypeIndex) { emit fileStarted(FromPath(path)); }

void CargaRelay::InputNotice(const std::string& text, Entrada about) {
  emit inputNotice(FromCp1252(text), about);
}

void CargaRelay::NameClash(const std::string& checked, const std::vector<std::string>& ignored) {
  QStringList names;
  for (const std::string& name : ignored) names << FromPath(name);
  emit nameClash(FromPath(checked), names);
}

// The dialog belongs to the relay's thread: a worker waits there until the user answers.
std::optional<std::string> CargaRelay::ChooseFile(const std::string& initialFolder) {
  // With no chooser installed, the hook answers "no file" at once and never makes the worker wait.
  if (!chooseFile_) return std::nullopt;
  const QString folder = FromPath(initialFolder);
  std::optional<QString> chosen;
  auto ask = [this, &folder, &chosen] { chosen = chooseFile_(folder); };
  // On the relay's own thread the chooser is called directly, because a blocking queued call from
  // that thread would deadlock.
  if (QThread::currentThread() == thread()) {
    ask();
  } else {
    // The worker blocks until the lambda has run, so the captured references to `folder` and
    // `chosen` stay valid.
    QMetaObject::invokeMethod(this, ask, Qt::BlockingQueuedConnection);
  }
  // A cancelled dialog and an empty answer both mean "no file".
  if (!chosen || chosen->isEmpty()) return std::nullopt;
  return ToPath(*chosen);
}

}  // namespace validador::ui
