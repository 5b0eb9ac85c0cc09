#pragma once
// The lines of a file handed on whole, in file order, from the bytes the checks look at,
// block after block: a line ends at a CR (a line feed right after it belongs to the line
// end), and the last one needs none. A line that runs on past kLineCap bytes is handed on
// cut, and marked: no line of any layout comes near that length.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace validador {

class LineWalker {
 public:
  static constexpr std::size_t kLineCap = std::size_t{1} << 16;

  // Takes each line without its line end; `cut` when bytes past kLineCap were dropped.
  using LineSink = std::function<void(std::string_view line, bool cut)>;

  explicit LineWalker(LineSink sink) : sink_(std::move(sink)) {}

  // The next bytes of the file that the checks look at.
  void Feed(std::string_view bytes);
  // After the last bytes: a line begun and not ended is handed on.
  void Finish();

 private:
  void Hold(std::string_view piece);
  void HandOn(std::string_view rest);

  LineSink sink_;
  std::string pending_;  // the start of a line begun in earlier bytes
  bool pendingLine_ = false;
  bool pendingCut_ = false;
  bool afterCr_ = false;  // the bytes before ended at a CR
};

}  // namespace validador
