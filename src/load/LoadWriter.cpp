/*
 * Runs one background thread that takes batches from a bounded queue and writes them through
 * LoadDatabase::Write while the caller keeps reading. Push blocks while kBatchesWaiting batches
 * are queued, and the thread keeps one written batch as a spare for Spare to reuse. On a write
 * error the thread stores it, drops the queue and exits, and Push or Finish then rethrows it.
 */
#include "load/LoadWriter.h"

#include <exception>
#include <mutex>
#include <utility>

namespace validador::load {

// thread_ is declared last, so every other member is built before the thread starts.
LoadWriter::LoadWriter(LoadDatabase& database) : database_(database), thread_([this] { WriteBatches(); }) {}

LoadWriter::~LoadWriter() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    // Emptying the queue first lets the thread exit at its next wake instead of writing what
    // remains.
    waiting_.clear();
    spare_.reset();
  }
  Stop();
}

void LoadWriter::Push(RowBatch&& batch) {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return error_ || waiting_.size() < kBatchesWaiting; });
  if (error_) std::rethrow_exception(error_);
  waiting_.push_back(std::move(batch));
  lock.unlock();
  changed_.notify_all();
}

RowBatch LoadWriter::Spare(const LoadTable& table) {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (!spare_) return RowBatch(table);
  RowBatch batch = std::move(*spare_);
  spare_.reset();
  batch.Reset(table);
  return batch;
}

void LoadWriter::Finish() {
  {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return error_ || (waiting_.empty() && !writing_); });
  }
  Stop();
  RethrowError();
}

void LoadWriter::Stop() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    ending_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void LoadWriter::RethrowError() {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (error_) std::rethrow_exception(error_);
}

void LoadWriter::WriteBatches() {
  for (;;) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return ending_ || !waiting_.empty(); });
    // The thread exits only when ending_ is set and the queue is empty, or when an error is
    // stored.
    if (waiting_.empty() || error_) return;
    RowBatch batch = std::move(waiting_.front());
    waiting_.pop_front();
    writing_ = true;
    // The lock is released during the write so that Push and Spare can go on meanwhile.
    lock.unlock();
    changed_.notify_all();
    try {
      database_.Write(batch);
    } catch (...) {
      lock.lock();
      error_ = std::current_exception();
      waiting_.clear();
      writing_ = false;
      lock.unlock();
      changed_.notify_all();
      return;
    }
    lock.lock();
    writing_ = false;
    // At most one spare is kept; any other written batch is freed here.
    if (!spare_) spare_.emplace(std::move(batch));
    lock.unlock();
    changed_.notify_all();
  }
}

}  // namespace validador::load
