#pragma once
// The thread that writes a load's batches into its database while the read goes on. At
// most a few batches wait: the read waits when the database is slower, so memory stays
// the same whatever the size of the delivery.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

#include "load/LoadDatabase.h"
#include "load/RowBatch.h"

namespace validador::load {

class LoadWriter {
 public:
  static constexpr std::size_t kBatchesWaiting = 3;

  explicit LoadWriter(LoadDatabase& database);
  // Stops the thread; batches not yet written are dropped.
  ~LoadWriter();
  LoadWriter(const LoadWriter&) = delete;
  LoadWriter& operator=(const LoadWriter&) = delete;

  // Hands a batch to the thread, waiting while kBatchesWaiting wait. Throws the error the
  // thread met writing an earlier batch.
  void Push(RowBatch&& batch);
  // An empty batch for rows of `table`: one already written when there is one (its memory
  // kept, so that a load does not ask the system for fresh pages at every batch).
  RowBatch Spare(const LoadTable& table);
  // Waits until every batch is written and stops the thread; throws the error it met.
  void Finish();

 private:
  void WriteBatches();
  void Stop();
  void RethrowError();

  LoadDatabase& database_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<RowBatch> waiting_;
  std::optional<RowBatch> spare_;  // the last batch written, kept for its memory
  bool writing_ = false;
  bool ending_ = false;
  std::exception_ptr error_;
  std::thread thread_;
};

}  // namespace validador::load
