/*
 * Streams listing rows to two scratch files. Rows about a whole file go straight to listing_,
 * while line rows wait in lines_ so that EndFile can append them after the file's own rows.
 * EndFile also cuts the line rows to those kept under the cap, using the ring of recent row ends,
 * and then adds the summary. Produce or ForEachRow reads listing_ back afterwards.
 */
#include "validation/listing/ListingSpool.h"

#include <stdexcept>

namespace validador {

ListingSpool::ListingSpool(ListingFormat format, const std::string& folder, const std::string& listing,
                           std::int64_t maxRows)
    : format_(format), maxRows_(maxRows), listing_(folder, listing), lines_(folder, listing) {}

void ListingSpool::LineRow(std::string_view arquivo, const ListingRow& row) {
  row_.clear();
  AppendListingRow(format_, row_, arquivo, row);
  lines_.Append(row_);
  // A ring: slot n mod 16 holds where line row n ends, so row 17 overwrites row 1's end and only
  // the last 16 ends are known.
  lastRowEnds_[static_cast<std::size_t>(lineRows_) % kRowEndsKept] = lines_.Size();
  ++lineRows_;
}

void ListingSpool::FileRow(std::string_view arquivo, const ListingRow& row) {
  row_.clear();
  AppendListingRow(format_, row_, arquivo, row);
  listing_.Append(row_);
}

void ListingSpool::EndFile(const FileListing& file, std::int64_t lineRowsKept, std::int64_t listed) {
  std::uint64_t end = lines_.Size();
  // With a cap, the lines file is cut at the end of the last kept row. For example, 20 written and
  // 18 kept reads slot 17 mod 16 = 1; cutting back 16 rows or more finds no kept end.
  if (maxRows_ > 0 && lineRowsKept < lineRows_) {
    if (lineRowsKept == 0) {
      end = 0;
    } else if (lineRows_ - lineRowsKept < static_cast<std::int64_t>(kRowEndsKept)) {
      end = lastRowEnds_[static_cast<std::size_t>(lineRowsKept - 1) % kRowEndsKept];
    } else {
      throw std::logic_error("the cap cuts the lines' rows further back than their ends are kept");
    }
  }
  lines_.Read(0, end, [this](std::string_view piece) { listing_.Append(piece); });
  lines_.Clear();
  lineRows_ = 0;
  row_.clear();
  AppendListingSummary(format_, row_, file, listed);
  listing_.Append(row_);
}

void ListingSpool::Produce(const std::function<void(std::string_view)>& write) {
  write(ListingHeader(format_));
  listing_.Read(0, listing_.Size(), write);
}

void ListingSpool::ForEachRow(const ListingRecordReader::Take& take) {
  ListingRecordReader reader(take);
  listing_.Read(0, listing_.Size(), [&reader](std::string_view piece) { reader.Feed(piece); });
  reader.Finish();
}

}  // namespace validador
