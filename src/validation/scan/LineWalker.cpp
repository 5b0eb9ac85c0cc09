#include "validation/scan/LineWalker.h"

#include <cstring>
#include <string_view>

namespace validador {
namespace {

constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';

}  // namespace

void LineWalker::Feed(std::string_view bytes) {
  if (bytes.empty()) return;
  if (afterCr_ && bytes.front() == kLineFeed) bytes.remove_prefix(1);
  afterCr_ = false;
  while (!bytes.empty()) {
    const void* found = std::memchr(bytes.data(), kCarriageReturn, bytes.size());
    if (found == nullptr) {
      Hold(bytes);
      return;
    }
    const auto end = static_cast<std::size_t>(static_cast<const char*>(found) - bytes.data());
    HandOn(bytes.substr(0, end));
    bytes.remove_prefix(end + 1);
    if (bytes.empty()) {
      afterCr_ = true;
    } else if (bytes.front() == kLineFeed) {
      bytes.remove_prefix(1);
    }
  }
}

void LineWalker::Finish() {
  if (pendingLine_) HandOn({});
}

// Keeps the start of a line that the next bytes go on with, up to the cap.
void LineWalker::Hold(std::string_view piece) {
  pendingLine_ = true;
  const std::size_t room = kLineCap - pending_.size();
  if (piece.size() > room) {
    pendingCut_ = true;
    piece = piece.substr(0, room);
  }
  pending_.append(piece);
}

// The line that ends with `rest`: whole in `rest` when nothing was held before it.
void LineWalker::HandOn(std::string_view rest) {
  if (!pendingLine_) {
    const bool cut = rest.size() > kLineCap;
    sink_(cut ? rest.substr(0, kLineCap) : rest, cut);
    return;
  }
  Hold(rest);
  sink_(pending_, pendingCut_);
  pending_.clear();
  pendingLine_ = false;
  pendingCut_ = false;
}

}  // namespace validador
