#include "validation/listing/WorkbookCell.h"

#include <optional>
#include <vector>

#include "base/AsciiText.h"
#include "base/Utf8.h"

namespace validador {
namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";  // "…"

// One character of the text as the cell holds it: its bytes there and how many
// characters they are.
struct Piece {
  std::string bytes;
  std::size_t characters = 1;
  bool literalUnderscore = false;  // a "_" of the text, escaped when it would start an escape
};

// "_xHHHH_", the escape of the character HHHH (at most U+FFFF).
std::string EscapeOf(char32_t code) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string escape = "_x0000_";
  for (int i = 0; i < 4; ++i) escape[5 - i] = kDigits[(code >> (4 * i)) & 0xF];
  return escape;
}

// The control characters XML cannot hold as they are (tab and line feed can; a carriage
// return would be read back as a line feed).
bool NeedsAnEscape(char32_t code) {
  return (code < 0x20 && code != '\t' && code != '\n') || code == 0xFFFE || code == 0xFFFF;
}

std::vector<Piece> PiecesOf(std::string_view text) {
  std::vector<Piece> pieces;
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Char next = DecodeUtf8(text, at);
    const char32_t code = next.codePoint.value_or(0xFFFD);
    if (code == 0) {
      pieces.push_back({"\\0", 2, false});
    } else if (NeedsAnEscape(code)) {
      pieces.push_back({EscapeOf(code), 7, false});
    } else {
      pieces.push_back({std::string(text.substr(at, next.length)), 1, code == '_'});
    }
    at += next.length;
  }
  return pieces;
}

// Whether the cell's text after piece `i` starts with "xHHHH_", which would make the "_"
// of piece `i` the start of an escape. An escaped "_" still starts with "_", so the
// answer does not depend on which of the later ones are escaped.
bool StartsAnEscape(const std::vector<Piece>& pieces, std::size_t i) {
  std::string after;
  for (std::size_t k = i + 1; k < pieces.size() && after.size() < 6; ++k) after += pieces[k].bytes;
  return after.size() >= 6 && (after[0] == 'x' || after[0] == 'X') && IsHexadecimal(after.substr(1, 4)) &&
         after[5] == '_';
}

// Most texts need nothing done: no "_", no control character, no U+FFFE or U+FFFF (whose
// UTF-8 starts EF BF), and short enough whatever their characters.
bool TakenAsItIs(std::string_view utf8) {
  if (utf8.size() > kCellCharacters) return false;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte == '_' || (byte < 0x20 && byte != '\t' && byte != '\n')) return false;
    if (byte == 0xEF && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) == 0xBF) return false;
  }
  return true;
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
  if (TakenAsItIs(utf8)) return {std::string(utf8), false};
  std::vector<Piece> pieces = PiecesOf(utf8);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i].literalUnderscore && StartsAnEscape(pieces, i)) pieces[i] = {EscapeOf('_'), 7, false};
  }
  CellText cell;
  std::size_t characters = 0;
  std::optional<std::size_t> cutAt;  // where a cut text ends, before "…"
  for (const Piece& piece : pieces) {
    if (!cutAt && characters + piece.characters > kCellCharacters - 1) cutAt = cell.text.size();
    characters += piece.characters;
    if (characters > kCellCharacters) {
      cell.text.resize(*cutAt);
      cell.text += kEllipsis;
      cell.cut = true;
      return cell;
    }
    cell.text += piece.bytes;
  }
  return cell;
}

}  // namespace validador
