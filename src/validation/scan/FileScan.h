#pragma once
// One read of a file for everything a check needs of it: its digest, the pre-scan's
// line count, letters and bank numbers, and the record run's first bad line. The bytes
// are read once into a few buffers; the digest runs on its own thread, in file order,
// while blocks of lines are judged in parallel and their findings joined in file order.
// Memory stays the same whatever the size of the file or of its lines.

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Errors.h"
#include "validation/delivery/ReadOutcomes.h"
#include "layout/UGlobal.h"
#include "validation/scan/BlockVerdict.h"
#include "validation/scan/FirstLineKeeper.h"
#include "validation/scan/LineFacts.h"
#include "validation/scan/LineJudge.h"
#include "validation/rows/LineRows.h"

namespace validador {

class TComponent;

struct ScanRequest {
  RecordTypeIndex type = rtA;
  std::string bank;                 // the typed bank number (not looked at for the I file)
  std::string algorithm;            // the digest's algorithm name; empty: no digest
  TComponent* hashOwner = nullptr;  // owner of the digest's component
  JudgeMode mode = JudgeMode::PreScanAndRun;
  bool keepFirstLine = false;  // keep the first line's fields (the identification header)
  ListingWanted listing;       // also the error listing's rows of every line
  // With the listing: takes its rows, in file order, as they are found, so that they are
  // not held in ScanOutcome::rows.
  std::function<void(ListingRow&&)> rowSink;
  // When set: takes every line of the file, whole and in file order, after the listing's
  // rows of that line and of the lines before it (LineWalker).
  std::function<void(std::string_view line, bool cut)> lineSink;
};

struct ScanOutcome {
  LineFacts facts;
  LineRows rows;           // with the listing: line numbers of the file, no line texts yet
  bool looksUtf8 = false;  // with the listing: the file seems written in UTF-8
  std::string digest;      // uppercase hexadecimal; empty without an algorithm
  FirstLine firstLine;
  std::uint64_t bytesRead = 0;
  // Bytes after the file's first byte 26 (end of text): digested, never judged. nullopt
  // when the file has no byte 26.
  std::optional<std::uint64_t> bytesAfterEndOfText;
};

// What the scan tells, and asks, while it reads (on the calling thread).
class ScanObserver {
 public:
  virtual ~ScanObserver() = default;
  // After each block: bytes done, and the file's size when it was opened.
  virtual void Progress(std::uint64_t /*done*/, std::uint64_t /*total*/) {}
  // Between blocks: true ends the scan with CheckInterrupted.
  virtual bool StopRequested() { return false; }
};

// Reads the file once and answers every question of `request`. Throws EInOutError when
// the file cannot be opened or read, EFileChanged, CheckInterrupted, or the digest's error
// for an unknown algorithm name.
ScanOutcome ScanFile(const std::string& path, const ScanRequest& request, ScanObserver& observer);

// Tuning, for tests and measurements: bytes per block, blocks in memory, and threads of
// their own judging blocks besides the reading thread and the digest's, which judge while
// they wait (-1: one per processor those two leave).
struct ScanTuning {
  // Small enough that a block just read is still in the cache of the processor that judges it.
  std::size_t blockSize = std::size_t{1} << 17;
  std::size_t blocksInMemory = 0;  // 0: twice the judging threads and one, plus four, 24 at most
  int judgingThreads = -1;
};
void SetScanTuning(const ScanTuning& tuning);
ScanTuning CurrentScanTuning();

}  // namespace validador
