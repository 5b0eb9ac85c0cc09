#pragma once
// The error listing on its way to disk: rows are written out as they are found, so a
// delivery with millions of faults costs no more memory than one with a few. Each file's
// rows about the whole file come first, as in a listing held in memory, though they are
// known only after its lines: the lines' rows wait in a second file until then.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/ScratchFile.h"
#include "validation/listing/ListingRecord.h"
#include "validation/listing/ListingText.h"

namespace validador {

class ListingSpool {
 public:
  // Files for the work in `folder` (the listing's own folder); their errors (EInOutError)
  // name `listing`, the listing's path. `maxRows`: rows a file keeps at most, 0 for all.
  ListingSpool(ListingFormat format, const std::string& folder, const std::string& listing,
               std::int64_t maxRows);

  // A row of one of the current file's lines; the lines' rows come after the file's own.
  void LineRow(std::string_view arquivo, const ListingRow& row);
  // A row about the whole current file.
  void FileRow(std::string_view arquivo, const ListingRow& row);
  // Ends the current file: its first `lineRowsKept` line rows follow its own rows, then
  // its summary with `listed` rows listed.
  void EndFile(const FileListing& file, std::int64_t lineRowsKept, std::int64_t listed);

  ListingFormat Format() const { return format_; }
  // The whole listing, piece by piece, from its header on (CSV and JSON Lines: the
  // listing's bytes; a workbook: its row records).
  void Produce(const std::function<void(std::string_view)>& write);
  // A workbook's rows, in order, one at a time with their file's name.
  void ForEachRow(const ListingRecordReader::Take& take);

  // How many of the last line rows' ends are kept: a cap cuts the lines' rows only after
  // the file's own rows, which are fewer than this.
  static constexpr std::size_t kRowEndsKept = 16;

 private:
  ListingFormat format_;
  std::int64_t maxRows_;
  platform::ScratchFile listing_;                          // the files done
  platform::ScratchFile lines_;                            // the current file's line rows
  std::array<std::uint64_t, kRowEndsKept> lastRowEnds_{};  // where the last line rows end
  std::int64_t lineRows_ = 0;                              // line rows of the current file so far
  std::string row_;
};

}  // namespace validador
