#pragma once
// A listing row and its file's name as bytes in a work file, and back again: the rows of
// a workbook are gathered on disk while the check runs (each record holds its own length,
// so that it can be read back from pieces of any size) and written into the workbook
// once the listing is whole.

#include <functional>
#include <string>
#include <string_view>

#include "validation/listing/ErrorListing.h"

namespace validador {

// Appends the record of `row` of the file `arquivo` to `out`.
void AppendListingRecord(std::string& out, std::string_view arquivo, const ListingRow& row);

// Takes the bytes of records in pieces, in order, and hands on each row once its record
// is whole. Holds at most one record.
class ListingRecordReader {
 public:
  using Take = std::function<void(std::string_view arquivo, const ListingRow& row)>;

  explicit ListingRecordReader(Take take) : take_(std::move(take)) {}

  void Feed(std::string_view bytes);
  // After the last piece: throws validador::Exception when a record was left unfinished.
  void Finish() const;

 private:
  void TakeRecord(std::string_view record);

  Take take_;
  std::string pending_;
};

}  // namespace validador
