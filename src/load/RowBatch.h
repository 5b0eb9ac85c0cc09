#pragma once
// Rows of one table on their way to the database, every cell a UTF-8 text or NULL, kept
// one after another in one buffer: a batch costs a few allocations, whatever its rows.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "load/LoadTables.h"

namespace validador::load {

class RowBatch {
 public:
  explicit RowBatch(const LoadTable& table) : table_(&table) {}

  // Empty again, for rows of `table`; the memory is kept for the next rows.
  void Reset(const LoadTable& table) {
    table_ = &table;
    text_.clear();
    ends_.clear();
    nulls_.clear();
  }

  const LoadTable& Table() const { return *table_; }
  std::size_t Columns() const { return table_->columns.size(); }
  std::size_t Rows() const { return ends_.size() / Columns(); }
  std::size_t Bytes() const { return text_.size(); }
  bool Empty() const { return ends_.empty(); }

  // The next cell of the row being filled, in column order.
  void Add(std::string_view text) {
    text_.append(text);
    Close(false);
  }
  void AddNull() { Close(true); }
  // Room for the text of the next cell, which the caller appends to and then closes.
  std::string& Text() { return text_; }
  void Close(bool null) {
    ends_.push_back(static_cast<std::uint32_t>(text_.size()));
    nulls_.push_back(null ? 1 : 0);
  }

  bool IsNull(std::size_t row, std::size_t column) const { return nulls_[row * Columns() + column] != 0; }
  std::string_view Cell(std::size_t row, std::size_t column) const {
    const std::size_t at = row * Columns() + column;
    const std::uint32_t begin = at == 0 ? 0 : ends_[at - 1];
    return std::string_view(text_).substr(begin, ends_[at] - begin);
  }

 private:
  const LoadTable* table_;
  std::string text_;
  std::vector<std::uint32_t> ends_;
  std::vector<std::uint8_t> nulls_;
};

}  // namespace validador::load
