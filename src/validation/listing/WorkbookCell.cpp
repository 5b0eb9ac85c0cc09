#include "validation/listing/WorkbookCell.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "base/AsciiText.h"
#include "base/Utf8.h"

namespace validador {
namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";  // "…"

// One character of the text as the cell's text holds it.
class Piece {
 public:
  // The character that starts at text[at], its "_" not yet escaped.
  static Piece At(std::string_view text, std::size_t at) {
    const Utf8Char next = DecodeUtf8(text, at);
    const char32_t code = next.codePoint.value_or(0xFFFD);
    Piece piece;
    piece.length_ = next.length;
    if (code == 0) {
      piece.Spell("\\0");
    } else if (NeedsAnEscape(code)) {
      piece.SpellEscapeOf(code);
    } else {
      piece.bytes_ = text.substr(at, next.length);
      piece.characters_ = 1;
      piece.underscore_ = code == '_';
    }
    return piece;
  }

  // A "_" of the text written as its own escape.
  void EscapeTheUnderscore() {
    SpellEscapeOf('_');
    underscore_ = false;
  }

  std::string_view Bytes() const {
    return spelledSize_ != 0 ? std::string_view(spelled_.data(), spelledSize_) : bytes_;
  }
  std::size_t Characters() const { return characters_; }
  std::size_t Length() const { return length_; }  // of the character in the text
  bool Underscore() const { return underscore_; }

 private:
  // The control characters XML cannot hold as they are (tab and line feed can; a carriage
  // return would be read back as a line feed), and the two non-characters.
  static bool NeedsAnEscape(char32_t code) {
    return (code < 0x20 && code != '\t' && code != '\n') || code == 0xFFFE || code == 0xFFFF;
  }
  // Bytes of its own (a copy of the piece keeps them).
  void Spell(std::string_view text) {
    characters_ = text.size();
    spelledSize_ = text.size();
    for (std::size_t i = 0; i < text.size(); ++i) spelled_[i] = text[i];
  }
  // "_xHHHH_", the escape of the character HHHH (at most U+FFFF).
  void SpellEscapeOf(char32_t code) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    char escape[] = "_x0000_";
    for (int i = 0; i < 4; ++i) escape[5 - i] = kDigits[(code >> (4 * i)) & 0xF];
    Spell(escape);
  }

  std::array<char, 8> spelled_{};
  std::size_t spelledSize_ = 0;
  std::string_view bytes_;  // in the text, when not spelled
  std::size_t characters_ = 0;
  std::size_t length_ = 0;
  bool underscore_ = false;
};

// Whether the cell's text written from text[from] on starts with "xHHHH_", which would make
// a "_" just before it the start of an escape. An escaped "_" still starts with "_", so the
// answer does not depend on which of the later ones are escaped.
bool FollowedByAnEscapesEnd(std::string_view text, std::size_t from) {
  std::string after;
  for (std::size_t at = from; at < text.size() && after.size() < 6;) {
    const Piece piece = Piece::At(text, at);
    after += piece.Bytes();
    at += piece.Length();
  }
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
  CellText cell;
  cell.text.reserve(utf8.size());
  std::size_t characters = 0;
  std::optional<std::size_t> cutAt;  // where a cut text ends, before "…"
  for (std::size_t at = 0; at < utf8.size();) {
    Piece piece = Piece::At(utf8, at);
    if (piece.Underscore() && FollowedByAnEscapesEnd(utf8, at + piece.Length())) piece.EscapeTheUnderscore();
    if (!cutAt && characters + piece.Characters() > kCellCharacters - 1) cutAt = cell.text.size();
    characters += piece.Characters();
    if (characters > kCellCharacters && cutAt) {
      cell.text.resize(*cutAt);
      cell.text += kEllipsis;
      cell.cut = true;
      return cell;
    }
    cell.text += piece.Bytes();
    at += piece.Length();
  }
  return cell;
}

}  // namespace validador
