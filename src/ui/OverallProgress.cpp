/*
 * Keeps the tally and byte share of a check while it runs and turns them into the window's
 * progress line. Begin or BeginReading starts a run, and FileStarted moves to each next file and
 * closes the one before. FileJudged records whether that file passed, FileRead advances the bytes,
 * and Finish closes the run; Text reads the state at any point. Pause and Resume hold the clock,
 * so waits count neither in the elapsed time nor in the time left.
 */
#include "ui/OverallProgress.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <utility>

#include "qttexts/QtTexts.h"
#include "validation/check/Apuracao.h"

namespace validador::ui {
namespace {

QString Heading(OverallProgress::End end, bool reading) {
  const QString command = reading ? QStringLiteral("Conferência") : QStringLiteral("Verificação");
  switch (end) {
    case OverallProgress::End::Interrupted: return command + QStringLiteral(" interrompida");
    case OverallProgress::End::EndedByError: return command + QStringLiteral(" encerrada por um erro");
    case OverallProgress::End::Completed: break;
  }
  return command + QStringLiteral(" concluída");
}

}  // namespace

void OverallProgress::Begin(int fileCount, qint64 totalBytes) {
  // Keeps a clock set by SetClock across the reset, so tests may set it before Begin.
  std::function<qint64()> clock = std::move(clock_);
  Clear();
  clock_ = std::move(clock);
  running_ = true;
  total_ = fileCount;
  totalBytes_ = std::max<qint64>(totalBytes, 0);
  timer_.start();
}

void OverallProgress::BeginReading(int fileCount, qint64 totalBytes) {
  Begin(fileCount, totalBytes);
  reading_ = true;
}

void OverallProgress::FileStarted(const QString& shownPath, qint64 size) {
  // The chosen file and the engine's word on it may name it with different separators.
  const QString path = QDir::fromNativeSeparators(shownPath);
  // Ignored outside a run, and when the same file is reported again.
  if (!running_ || (fileInWork_ && path == pathInWork_)) return;
  if (reading_) {
    pathInWork_ = path;
    fileInWork_ = true;
    ++started_;
    return;
  }
  // The previous file counts as passed only if a verdict said so, and its whole size counts as
  // done even if not all of it was read. For example, after files of 100 and 50 bytes have
  // started, bytesBefore_ is 100 and readInWork_ is 0.
  CloseFileInWork(true);
  bytesBefore_ += sizeInWork_;
  sizeInWork_ = std::max<qint64>(size, 0);
  readInWork_ = 0;
  fileInWork_ = true;
  filePassed_ = false;
  pathInWork_ = path;
  ++started_;
}

void OverallProgress::FileJudged(const FileVerdict& verdict) {
  if (!fileInWork_ || !verdict.inLog) return;
  filePassed_ = verdict.Passed();
}

void OverallProgress::Finish(End end) {
  if (!running_) return;
  if (end == End::EndedByError) filePassed_ = false;
  // An interrupted file is left out of both counts, so it falls into NotReached.
  CloseFileInWork(end != End::Interrupted);
  running_ = false;
  finished_ = true;
  end_ = end;
}

void OverallProgress::FileRead(qint64 bytes) {
  if (reading_) {
    readInWork_ = std::clamp<qint64>(bytes, 0, totalBytes_);
  } else if (fileInWork_) {
    readInWork_ = std::clamp<qint64>(bytes, 0, sizeInWork_);
  }
}

void OverallProgress::Clear() {
  std::function<qint64()> clock = std::move(clock_);
  *this = OverallProgress();
  clock_ = std::move(clock);
}

qint64 OverallProgress::Clock() const {
  if (clock_) return clock_();
  return timer_.isValid() ? timer_.elapsed() : 0;
}

// The working time: the clock less every pause, the one under way included.
qint64 OverallProgress::Elapsed() const {
  const qint64 now = Clock();
  // With the clock at 10000, 2000 ms of ended pauses and a pause under way since 8000, the time
  // paused is 4000 and the working time is 6000.
  const qint64 paused = pausedMs_ + (pausedSince_ ? now - *pausedSince_ : 0);
  return std::max<qint64>(now - paused, 0);
}

void OverallProgress::Pause() {
  if (running_ && !pausedSince_) pausedSince_ = Clock();
}

void OverallProgress::Resume() {
  if (!pausedSince_) return;
  pausedMs_ += Clock() - *pausedSince_;
  pausedSince_.reset();
}

int OverallProgress::PercentOfBytes() const {
  if (totalBytes_ <= 0) return 0;
  const qint64 done = std::min(bytesBefore_ + readInWork_, totalBytes_);
  // Truncates, so 630 of 1000 bytes gives 63.
  return static_cast<int>(done * 100 / totalBytes_);
}

// The time left supposes the rest goes as fast as what is done.
QString OverallProgress::BytesAndTime() const {
  const qint64 done = std::min(bytesBefore_ + readInWork_, totalBytes_);
  const qint64 elapsed = Elapsed();
  QString text =
      QStringLiteral("%1 % dos bytes · %2 decorridos").arg(PercentOfBytes()).arg(Duration(elapsed));
  if (done > 0 && totalBytes_ > 0) {
    // Computed in doubles because milliseconds times bytes can pass qint64's range. For 630 of
    // 1000 bytes done in 12000 ms, the time left is 12000 × 370 / 630 ≈ 7047 ms, shown as "0:07".
    const double left =
        static_cast<double>(elapsed) * static_cast<double>(totalBytes_ - done) / static_cast<double>(done);
    text += QStringLiteral(" · %1 restantes").arg(Duration(static_cast<qint64>(left)));
  }
  return text;
}

QString Duration(qint64 milliseconds) {
  const qint64 seconds = std::max<qint64>(milliseconds, 0) / 1000;
  const qint64 hours = seconds / 3600;
  const qint64 minutes = seconds / 60 % 60;
  // Minutes stay unpadded under an hour. 3723000 ms gives 1 h, 2 min and 3 s, shown as "1:02:03".
  QString mmss = QStringLiteral("%1:%2").arg(minutes).arg(seconds % 60, 2, 10, QLatin1Char('0'));
  if (hours == 0) return mmss;
  return QStringLiteral("%1:%2:%3")
      .arg(hours)
      .arg(minutes, 2, 10, QLatin1Char('0'))
      .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void OverallProgress::CloseFileInWork(bool counts) {
  if (!fileInWork_) return;
  // With counts false, the file stays out of both tallies.
  if (counts) ++(filePassed_ ? passed_ : failed_);
  fileInWork_ = false;
}

QString OverallProgress::Text() const {
  if (finished_ && reading_) {
    return end_ == End::Completed ? Heading(end_, true) + QStringLiteral(" — %1 arquivos lidos").arg(total_)
                                  : Heading(end_, true);
  }
  if (finished_) return Heading(end_, false) + QStringLiteral(" — ") + Tally();
  if (!running_ || !fileInWork_) return {};
  const QString file =
      QStringLiteral("Arquivo %1 de %2: %3").arg(started_).arg(total_).arg(QFileInfo(pathInWork_).fileName());
  // With no bytes to read there is no share to tell.
  return totalBytes_ > 0 ? file + QStringLiteral(" — ") + BytesAndTime() : file;
}

// In the words of the result report.
QString OverallProgress::Tally() const {
  return FromCp1252(TextoDaApuracao(Apuracao{total_, passed_, failed_}));
}

}  // namespace validador::ui
