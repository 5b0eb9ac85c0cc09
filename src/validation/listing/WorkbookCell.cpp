#include "validation/listing/WorkbookCell.h"

#include <optional>

#include "base/AsciiText.h"
#include "base/Utf8.h"

namespace validador {
namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";  // "…"

// "_xHHHH_" starting at text[at].
bool StartsAnEscape(std::string_view text, std::size_t at) {
  return text.size() - at >= 7 && text[at] == '_' && (text[at + 1] == 'x' || text[at + 1] == 'X') &&
         IsHexadecimal(text.substr(at + 2, 4)) && text[at + 6] == '_';
}

// The character at text[at] as the cell's text holds it, and how many characters that is.
struct Piece {
  std::string_view bytes;
  std::size_t characters;
  std::size_t length;  // of the character in `text`
};

Piece PieceAt(std::string_view text, std::size_t at) {
  if (text[at] == '\0') return {"\\0", 2, 1};
  if (StartsAnEscape(text, at)) return {"_x005F_", 7, 1};
  const Utf8Char next = DecodeUtf8(text, at);
  if (next.codePoint == U'\uFFFE') return {"_xFFFE_", 7, next.length};
  if (next.codePoint == U'\uFFFF') return {"_xFFFF_", 7, next.length};
  return {text.substr(at, next.length), 1, next.length};
}

}  // namespace

std::size_t Utf8Characters(std::string_view utf8) {
  std::size_t characters = 0;
  for (const char c : utf8) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
  }
  return characters;
}

CellText CellTextOf(std::string_view utf8) {
  CellText cell;
  std::size_t characters = 0;
  std::optional<std::size_t> cutAt;  // where a cut text ends, before "…"
  for (std::size_t at = 0; at < utf8.size();) {
    const Piece piece = PieceAt(utf8, at);
    if (!cutAt && characters + piece.characters > kCellCharacters - 1) cutAt = cell.text.size();
    characters += piece.characters;
    if (characters > kCellCharacters) {
      cell.text.resize(*cutAt);
      cell.text += kEllipsis;
      cell.cut = true;
      return cell;
    }
    cell.text += piece.bytes;
    at += piece.length;
  }
  return cell;
}

}  // namespace validador
