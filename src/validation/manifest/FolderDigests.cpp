/*
 * Computes each path's digests under the algorithms still in question, with one reader thread per
 * processor (never more than there are files) taking files from a shared queue. Each reader feeds
 * every block of its file to one hash component per surviving algorithm. When a finished file's
 * digest is evidence for some algorithms, Settle narrows the shared alive_ list and bumps
 * generation_, and readers drop the other components at their next block. Meanwhile the calling
 * thread reports progress every 50 ms until all readers finish, then rethrows the first error any
 * reader met. All shared state but done_ and generation_ is guarded by mutex_.
 */
#include "validation/manifest/FolderDigests.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "hash/Calchash.h"
#include "hash/DCPhash.h"
#include "hash/DigestText.h"
#include "platform/FileSystem.h"
#include "platform/InputFile.h"
#include "validation/delivery/ReadOutcomes.h"

namespace validador {
namespace {

// Each reader holds one block of 1 MiB, and stopAsked is asked once per block read.
constexpr std::size_t kBlockSize = std::size_t{1} << 20;
constexpr auto kProgressInterval = std::chrono::milliseconds(50);

struct Component {
  std::string algorithm;
  std::unique_ptr<TDCP_hash> hash;
};

class FolderReading {
 public:
  explicit FolderReading(const FolderDigestRequest& request)
      : request_(request), alive_(request.algorithms), results_(request.paths.size()) {
    for (const std::string& path : request.paths) {
      const std::optional<platform::FileStamp> stamp = platform::StampOf(path);
      // A file whose stamp cannot be taken counts as 0 bytes: it adds nothing to total_ and goes
      // first while algorithms are in question.
      sizes_.push_back(stamp ? stamp->size : 0);
      total_ += sizes_.back();
      // waiting_ starts as 0, 1, ..., n-1, each index once, so every file is taken by exactly one
      // reader.
      waiting_.push_back(waiting_.size());
    }
  }

  std::vector<std::map<std::string, std::string>> Run() {
    // hardware_concurrency may return 0; at least one reader is then used.
    const unsigned processors = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t readers = std::min<std::size_t>(processors, request_.paths.size());
    std::vector<std::thread> threads;
    threads.reserve(readers);
    for (std::size_t i = 0; i < readers; ++i) threads.emplace_back([this] { Guarded(); });
    // The calling thread waits here, so the progress callback always runs on it, never on a
    // reader.
    WaitForReaders(readers);
    for (std::thread& thread : threads) thread.join();
    // Only the first reader's exception is kept; the other readers stop taking files through
    // aborted_.
    if (error_) std::rethrow_exception(error_);
    return std::move(results_);
  }

 private:
  void WaitForReaders(std::size_t readers) {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      changed_.wait_for(lock, kProgressInterval, [&] { return finished_ == readers; });
      if (finished_ == readers) break;
      // begun_ is copied under the lock so the callback, run unlocked, sees a stable list while
      // readers go on appending to it.
      const std::vector<std::size_t> begun = begun_;
      lock.unlock();
      if (request_.progress) request_.progress(done_.load(), total_, begun);
      lock.lock();
    }
    // A last report with the final byte count, skipped when a reader failed, since the error is
    // about to be rethrown.
    if (request_.progress && !error_) request_.progress(done_.load(), total_, begun_);
  }

  void Guarded() {
    try {
      while (const std::optional<std::size_t> file = NextFile()) Digest(*file);
    } catch (...) {
      const std::lock_guard<std::mutex> lock(mutex_);
      if (!error_) error_ = std::current_exception();
      aborted_ = true;
    }
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      // finished_ is raised however the reader ended; otherwise WaitForReaders would wait for
      // ever.
      ++finished_;
    }
    changed_.notify_all();
  }

  // While the algorithm is in question, the small files first: they settle it soonest.
  // Then the large files first: the last file to start is then a small one.
  std::optional<std::size_t> NextFile() {
    const std::lock_guard<std::mutex> lock(mutex_);
    // Once aborted, no reader takes a new file.
    if (aborted_ || waiting_.empty()) return std::nullopt;
    const auto bySize = [this](std::size_t a, std::size_t b) { return sizes_[a] < sizes_[b]; };
    // With two algorithms and sizes 10, 5 and 900, the 5-byte file is taken first; once one
    // algorithm is left, the 900-byte file goes before the 10-byte one.
    const auto chosen = alive_.size() > 1 ? std::min_element(waiting_.begin(), waiting_.end(), bySize)
                                          : std::max_element(waiting_.begin(), waiting_.end(), bySize);
    const std::size_t file = *chosen;
    waiting_.erase(chosen);
    begun_.push_back(file);
    return file;
  }

  // Components come from alive_ as it is when the file starts, so a file begun after a Settle
  // feeds only the surviving algorithms.
  std::vector<Component> ComponentsNow() {
    const std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Component> components;
    for (const std::string& algorithm : alive_) {
      components.push_back(
          {algorithm, std::unique_ptr<TDCP_hash>(CreateKnownHashComponent(algorithm, nullptr))});
      components.back().hash->Init();
    }
    return components;
  }

  bool Alive(const std::string& algorithm) {
    const std::lock_guard<std::mutex> lock(mutex_);
    return std::find(alive_.begin(), alive_.end(), algorithm) != alive_.end();
  }

  // Components of algorithms dropped meanwhile are left out from then on.
  void DropSettled(std::vector<Component>& components, unsigned& seenGeneration) {
    // generation_ changes only when alive_ shrinks, so names are checked against alive_, under the
    // lock, only after a Settle.
    if (generation_.load() == seenGeneration) return;
    seenGeneration = generation_.load();
    std::erase_if(components, [this](const Component& c) { return !Alive(c.algorithm); });
  }

  void Digest(std::size_t index) {
    const std::string& path = request_.paths[index];
    platform::InputFile file(path);
    const platform::FileStamp before = file.Stamp();
    unsigned seenGeneration = generation_.load();
    std::vector<Component> components = ComponentsNow();
    const std::unique_ptr<char[]> block = std::make_unique_for_overwrite<char[]>(kBlockSize);
    std::uint64_t bytesRead = 0;
    while (const std::size_t got = file.Read(block.get(), kBlockSize)) {
      // CheckInterrupted is recorded by Guarded as the error and aborts the other readers too.
      if (request_.stopAsked && request_.stopAsked()) throw CheckInterrupted();
      // Another reader failed: this file is left with no result, as the error will be rethrown
      // anyway.
      if (Aborted()) return;
      DropSettled(components, seenGeneration);
      for (Component& component : components)
        component.hash->Update(block.get(), static_cast<std::uint32_t>(got));
      bytesRead += got;
      done_ += got;
    }
    // The stamps taken before and after the reads, the one on disk now and the bytes read decide
    // whether the file changed while read.
    if (ChangedWhileRead(before, file.Stamp(), platform::StampOf(path), bytesRead)) throw EFileChanged(path);
    // Dropped once more after the last block, so a digest is not kept for an algorithm settled out
    // while the file was being read.
    DropSettled(components, seenGeneration);
    std::map<std::string, std::string> digests;
    for (Component& component : components) digests[component.algorithm] = FinalText(*component.hash);
    Settle(digests);
    const std::lock_guard<std::mutex> lock(mutex_);
    results_[index] = std::move(digests);
  }

  bool Aborted() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return aborted_;
  }

  // A file's digests that are evidence for some algorithms leave only those in question.
  void Settle(const std::map<std::string, std::string>& digests) {
    const std::lock_guard<std::mutex> lock(mutex_);
    // Nothing to narrow with a single algorithm left, or with no isEvidence test.
    if (alive_.size() <= 1 || !request_.isEvidence) return;
    std::vector<std::string> evidenced;
    for (const std::string& algorithm : alive_) {
      const auto digest = digests.find(algorithm);
      if (digest != digests.end() && request_.isEvidence(digest->second)) evidenced.push_back(algorithm);
    }
    // A file that is evidence for none leaves alive_ as it is, so alive_ is never emptied.
    if (evidenced.empty()) return;
    // With alive_ {A, B, C} and only A's and C's digests evidence, {A, C} is left; a later file
    // may narrow it further.
    alive_ = std::move(evidenced);
    ++generation_;
  }

  const FolderDigestRequest& request_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> alive_;
  // Atomic so that DropSettled can compare it without the lock at every block.
  std::atomic<unsigned> generation_{0};
  std::vector<std::uint64_t> sizes_;
  std::vector<std::size_t> waiting_;
  std::vector<std::size_t> begun_;  // in the order the readers took them up
  std::uint64_t total_ = 0;
  // Atomic: readers add to it without the lock, and the progress report reads it unlocked.
  std::atomic<std::uint64_t> done_{0};
  std::vector<std::map<std::string, std::string>> results_;
  std::size_t finished_ = 0;
  bool aborted_ = false;
  std::exception_ptr error_;
};

}  // namespace

std::vector<std::map<std::string, std::string>> DigestFolderFiles(const FolderDigestRequest& request) {
  // An empty request returns no results and starts no thread.
  if (request.paths.empty()) return {};
  return FolderReading(request).Run();
}

}  // namespace validador
