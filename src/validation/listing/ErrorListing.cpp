/*
 * Keeps each file's listing rows under a per-file cap, in memory or through a spool. Whole-file
 * rows from Add take room first; line rows from AddLineRow wait until EndFile and fill whatever
 * room is left. BeginFile must precede Add, AddLineRow and EndFile, which all work on the last
 * file begun.
 */
#include "validation/listing/ErrorListing.h"

#include <algorithm>

#include "validation/listing/ListingSpool.h"

namespace validador {

FileListing& ErrorListing::BeginFile(std::string arquivo) {
  FileListing& file = files_.emplace_back();
  file.arquivo = std::move(arquivo);
  keptInFile_ = 0;
  lineRows_.clear();
  lineRowsSpooled_ = 0;
  return file;
}

std::int64_t ErrorListing::Room() const {
  // -1 marks no cap; otherwise cap 1000 with 998 kept leaves 2, and the result never drops below
  // 0.
  if (maxErrors_ == 0) return -1;
  return keptInFile_ < maxErrors_ ? maxErrors_ - keptInFile_ : 0;
}

void ErrorListing::Add(ListingRow row) {
  FileListing& file = files_.back();
  ++file.erros;
  // The fault is counted in erros even when its row is dropped for lack of room.
  if (Room() == 0) return;
  ++keptInFile_;
  if (spool_) {
    spool_->FileRow(file.arquivo, row);
  } else {
    file.rows.push_back(std::move(row));
  }
}

void ErrorListing::AddLineRow(ListingRow row) {
  // More of a file's line rows than the cap can never be kept, whatever its own rows.
  const std::int64_t waiting = spool_ ? lineRowsSpooled_ : static_cast<std::int64_t>(lineRows_.size());
  if (maxErrors_ > 0 && waiting >= maxErrors_) return;
  if (spool_) {
    spool_->LineRow(files_.back().arquivo, row);
    ++lineRowsSpooled_;
  } else {
    lineRows_.push_back(std::move(row));
  }
}

void ErrorListing::EndFile() {
  FileListing& file = files_.back();
  const std::int64_t room = Room();
  const std::int64_t waiting = spool_ ? lineRowsSpooled_ : static_cast<std::int64_t>(lineRows_.size());
  // Cap 10, 7 whole-file rows kept, 5 line rows waiting: room is 3, so 3 are kept and listados
  // becomes 10.
  const std::int64_t kept = room < 0 ? waiting : std::min(waiting, room);
  keptInFile_ += kept;
  file.listados = keptInFile_;
  if (spool_) {
    spool_->EndFile(file, kept, keptInFile_);
  } else {
    for (std::int64_t i = 0; i < kept; ++i)
      file.rows.push_back(std::move(lineRows_[static_cast<std::size_t>(i)]));
  }
  // Cleared here and in BeginFile so line rows never carry over into the next file.
  lineRows_.clear();
  lineRowsSpooled_ = 0;
}

}  // namespace validador
