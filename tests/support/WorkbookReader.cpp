/*
 * Reads an .xlsx back for tests. PartsOf walks the zip's end record and central directory,
 * inflating each part with zlib; ReadWorkbook then requires the core parts, maps relationship ids
 * to targets, gathers shared strings and builds each sheet's cell grid with RowsOf. Tags and
 * attributes are found by string search rather than an XML parser. Decoding problems are appended
 * to a faults list passed through every helper into Workbook::faults, while a broken zip or a
 * missing part throws.
 */
#include "support/WorkbookReader.h"

#include <zlib.h>

#include <cstdint>
#include <stdexcept>

#include "support/TempDir.h"

namespace testsupport {
namespace {

// Reads `size` bytes at `at` as a little-endian number, e.g. bytes 50 4B with size 2 give 0x4B50;
// a range past the end throws rather than reading beyond the string.
std::uint32_t Little(const std::string& bytes, std::size_t at, std::size_t size) {
  if (at + size > bytes.size()) throw std::runtime_error("zip cut short");
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < size; ++i)
    value |= std::uint32_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
  return value;
}

// Negative window bits select raw deflate, as zip stores it. One Z_FINISH call into a buffer of
// exactly `expected` bytes: a part whose inflated size differs from the directory's throws.
std::string Inflated(const std::string& compressed, std::size_t expected) {
  std::string out(expected, '\0');
  z_stream stream{};
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) throw std::runtime_error("inflateInit2");
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
  stream.avail_in = static_cast<uInt>(compressed.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int status = inflate(&stream, Z_FINISH);
  inflateEnd(&stream);
  if (status != Z_STREAM_END || stream.total_out != expected)
    throw std::runtime_error("a part does not inflate");
  return out;
}

// Every part of the zip, by the central directory.
std::map<std::string, std::string> PartsOf(const std::string& zip) {
  // The end-of-central-directory record sits last, before an optional comment, hence rfind; +10
  // holds the total entry count and +16 the offset of the central directory.
  const std::size_t end = zip.rfind(std::string("PK\x05\x06", 4));
  if (end == std::string::npos) throw std::runtime_error("no zip end record");
  const std::uint32_t entries = Little(zip, end + 10, 2);
  std::size_t at = Little(zip, end + 16, 4);
  std::map<std::string, std::string> parts;
  for (std::uint32_t i = 0; i < entries; ++i) {
    // Central header fields sit at fixed offsets: method +10, sizes +20 and +24, name, extra and
    // comment lengths +28 to +32, local header offset +42, name from +46; `at` then skips all
    // three variable fields.
    if (Little(zip, at, 4) != 0x02014b50) throw std::runtime_error("bad central directory");
    const std::uint32_t method = Little(zip, at + 10, 2);
    const std::uint32_t compressed = Little(zip, at + 20, 4);
    const std::uint32_t size = Little(zip, at + 24, 4);
    const std::uint32_t nameLength = Little(zip, at + 28, 2);
    const std::uint32_t extra = Little(zip, at + 30, 2);
    const std::uint32_t comment = Little(zip, at + 32, 2);
    const std::uint32_t local = Little(zip, at + 42, 4);
    const std::string name = zip.substr(at + 46, nameLength);
    at += 46 + nameLength + extra + comment;
    if (Little(zip, local, 4) != 0x04034b50) throw std::runtime_error("bad local header");
    // The local header's own name and extra lengths (+26, +28) can differ from the central ones,
    // so the data offset is counted from them: 30 fixed bytes plus both.
    const std::size_t data = local + 30 + Little(zip, local + 26, 2) + Little(zip, local + 28, 2);
    const std::string stored = zip.substr(data, compressed);
    // Method 0 is kept as stored; any other goes to Inflated. A repeated name keeps the last
    // entry.
    parts[name] = method == 0 ? stored : Inflated(stored, size);
  }
  return parts;
}

// Picks 1 to 4 bytes by range; e.g. U+00E9 gives 0xC0|(0xE9>>6) = 0xC3, then 0x80|(0xE9&0x3F) =
// 0xA9.
void AppendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

bool IsXmlCharacter(std::uint32_t code) {
  return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
         (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

// The code points of UTF-8 text; a byte that starts no well-formed character is a fault.
std::vector<std::uint32_t> CodePoints(const std::string& text, std::vector<std::string>& faults) {
  std::vector<std::uint32_t> codes;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The length follows the lead byte's high bits (110, 1110, 11110); a continuation byte or 0xF8
    // and above gives 0. Decoding stops at the first fault.
    const std::size_t length = lead < 0x80         ? 1
                               : (lead >> 5) == 6  ? 2
                               : (lead >> 4) == 14 ? 3
                               : (lead >> 3) == 30 ? 4
                                                   : 0;
    if (length == 0 || i + length > text.size()) {
      faults.push_back("bytes that are not UTF-8 in \"" + text + "\"");
      return codes;
    }
    // 0x7F >> length keeps the lead's payload bits: 0x1F, 0x0F or 0x07. E.g. C3 A9: 0x03, then
    // (0x03<<6)|0x29 = 0xE9.
    std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k)
      code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    codes.push_back(code);
    i += length;
  }
  return codes;
}

// XML text with its entities and character references decoded; characters XML cannot
// hold are faults.
std::string XmlText(const std::string& raw, std::vector<std::string>& faults) {
  // An entity runs from '&' to the next ';'; an unknown one is reported and dropped, while
  // "&#233;" and "&#xE9;" both append U+00E9. The code point pass runs on the decoded text, so a
  // reference such as "&#1;" is reported too.
  std::string text;
  for (std::size_t i = 0; i < raw.size();) {
    if (raw[i] != '&') {
      text += raw[i++];
      continue;
    }
    const std::size_t semicolon = raw.find(';', i);
    if (semicolon == std::string::npos) {
      faults.push_back("an & with no entity in \"" + raw + "\"");
      return text;
    }
    const std::string entity = raw.substr(i + 1, semicolon - i - 1);
    if (entity == "amp")
      text += '&';
    else if (entity == "lt")
      text += '<';
    else if (entity == "gt")
      text += '>';
    else if (entity == "quot")
      text += '"';
    else if (entity == "apos")
      text += '\'';
    else if (entity.size() > 1 && entity[0] == '#') {
      const bool hex = entity[1] == 'x';
      const auto code =
          static_cast<std::uint32_t>(std::stoul(entity.substr(hex ? 2 : 1), nullptr, hex ? 16 : 10));
      AppendUtf8(text, code);
    } else {
      faults.push_back("unknown entity &" + entity + ";");
    }
    i = semicolon + 1;
  }
  for (const std::uint32_t code : CodePoints(text, faults)) {
    if (!IsXmlCharacter(code)) faults.push_back("a character XML cannot hold: U+" + std::to_string(code));
  }
  return text;
}

// The value of attribute `name` in the tag text, decoded; "" when it has none.
std::string Attribute(const std::string& tag, const std::string& name, std::vector<std::string>& faults) {
  // The key carries a leading space and =", so looking for "s" does not match the end of a longer
  // name such as "cs"; the value ends at the next quote.
  const std::string key = " " + name + "=\"";
  const std::size_t at = tag.find(key);
  if (at == std::string::npos) return {};
  const std::size_t start = at + key.size();
  return XmlText(tag.substr(start, tag.find('"', start) - start), faults);
}

// Leading capitals read as bijective base 26, made zero-based: "B3" gives 1, "AA10" gives 27 - 1 =
// 26.
std::size_t ColumnOf(const std::string& reference) {
  std::size_t column = 0;
  for (const char c : reference) {
    if (c < 'A' || c > 'Z') break;
    column = column * 26 + static_cast<std::size_t>(c - 'A' + 1);
  }
  return column - 1;
}

// Every tag `<name ...>` of the XML, as its text up to '>'.
std::vector<std::string> Tags(const std::string& xml, const std::string& name) {
  std::vector<std::string> tags;
  for (std::size_t at = xml.find("<" + name + " "); at != std::string::npos;
       at = xml.find("<" + name + " ", at + 1)) {
    tags.push_back(xml.substr(at, xml.find('>', at) - at + 1));
  }
  return tags;
}

// The texts inside <t> elements between `from` and `to`.
std::string InlineText(const std::string& xml, std::size_t from, std::size_t to,
                       std::vector<std::string>& faults) {
  std::string text;
  for (std::size_t at = xml.find("<t", from); at != std::string::npos && at < to;
       at = xml.find("<t", at + 1)) {
    if (xml[at + 2] != '>' && xml[at + 2] != ' ') continue;  // not a <t> element
    const std::size_t start = xml.find('>', at) + 1;
    const std::size_t end = xml.find("</t>", start);
    text += XmlText(xml.substr(start, end - start), faults);
  }
  return text;
}

// Each "<c " tag becomes one cell placed by its r attribute: "C5" is row 4, column 2. The grid
// grows to fit, so cells never written keep empty text and style 0, and a later cell with the same
// reference overwrites.
std::vector<std::vector<WorkbookCell>> RowsOf(const std::string& xml, const std::vector<std::string>& shared,
                                              std::vector<std::string>& faults) {
  std::vector<std::vector<WorkbookCell>> rows;
  for (std::size_t at = xml.find("<c "); at != std::string::npos; at = xml.find("<c ", at + 1)) {
    const std::size_t tagEnd = xml.find('>', at);
    const std::string tag = xml.substr(at, tagEnd - at + 1);
    const std::string reference = Attribute(tag, "r", faults);
    const std::size_t digits = reference.find_first_of("0123456789");
    const std::size_t row = std::stoul(reference.substr(digits)) - 1;
    const std::size_t column = ColumnOf(reference);
    WorkbookCell cell;
    cell.type = Attribute(tag, "t", faults);
    const std::string style = Attribute(tag, "s", faults);
    cell.style = style.empty() ? 0 : std::stoi(style);
    if (tag[tag.size() - 2] != '/') {
      const std::size_t end = xml.find("</c>", tagEnd);
      if (cell.type == "inlineStr") {
        cell.text = DecodeCellEscapes(InlineText(xml, tagEnd, end, faults));
      } else {
        const std::size_t v = xml.find("<v>", tagEnd);
        // A <v> counts only before this cell's </c>, so a later cell's value is not taken; an "s"
        // cell's value indexes the shared strings, and .at throws on an index past them.
        const std::string value = v < end ? xml.substr(v + 3, xml.find("</v>", v) - v - 3) : std::string();
        cell.text = cell.type == "s" ? shared.at(std::stoul(value)) : XmlText(value, faults);
      }
    }
    if (rows.size() <= row) rows.resize(row + 1);
    if (rows[row].size() <= column) rows[row].resize(column + 1);
    rows[row][column] = cell;
  }
  return rows;
}

}  // namespace

// An escape is "_x" or "_X", four hex digits and '_', seven bytes in all: "a_x0041_b" gives "aAb".
// Anything else is copied byte by byte; four digits reach at most U+FFFF.
std::string DecodeCellEscapes(const std::string& text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size();) {
    const bool escape =
        i + 7 <= text.size() && text[i] == '_' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
        text[i + 6] == '_' &&
        text.substr(i + 2, 4).find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
    if (!escape) {
      decoded += text[i++];
      continue;
    }
    AppendUtf8(decoded, static_cast<std::uint32_t>(std::stoul(text.substr(i + 2, 4), nullptr, 16)));
    i += 7;
  }
  return decoded;
}

// Each line is at least `width` long and a longer row is kept whole: width 3 with one cell gives
// {text, "", ""}.
std::vector<std::vector<std::string>> TextsOf(const WorkbookSheet& sheet, std::size_t width) {
  std::vector<std::vector<std::string>> texts;
  for (const std::vector<WorkbookCell>& row : sheet.rows) {
    std::vector<std::string> line(std::max(width, row.size()));
    for (std::size_t c = 0; c < row.size(); ++c) line[c] = row[c].text;
    texts.push_back(line);
  }
  return texts;
}

// Sheets follow workbook.xml's order, each finding its part through its r:id in the relationship
// targets, which are taken as relative to xl/. sharedStrings.xml is optional; the four parts
// checked first are not.
Workbook ReadWorkbook(const std::string& path) {
  Workbook book;
  book.parts = PartsOf(ReadAll(path));
  for (const char* part :
       {"xl/workbook.xml", "xl/_rels/workbook.xml.rels", "xl/styles.xml", "[Content_Types].xml"}) {
    if (book.parts.count(part) == 0) throw std::runtime_error(std::string("no ") + part);
  }
  std::map<std::string, std::string> targets;
  for (const std::string& tag : Tags(book.parts["xl/_rels/workbook.xml.rels"], "Relationship")) {
    targets[Attribute(tag, "Id", book.faults)] = Attribute(tag, "Target", book.faults);
  }
  std::vector<std::string> shared;
  if (book.parts.count("xl/sharedStrings.xml") != 0) {
    const std::string& xml = book.parts["xl/sharedStrings.xml"];
    // Shared strings are numbered by their <si> order, the index an "s" cell's value refers to;
    // each joins its <t> runs and decodes escapes.
    for (std::size_t at = xml.find("<si>"); at != std::string::npos; at = xml.find("<si>", at + 1)) {
      shared.push_back(DecodeCellEscapes(InlineText(xml, at, xml.find("</si>", at), book.faults)));
    }
  }
  for (const std::string& tag : Tags(book.parts["xl/workbook.xml"], "sheet")) {
    WorkbookSheet sheet;
    sheet.name = Attribute(tag, "name", book.faults);
    const std::string part = "xl/" + targets[Attribute(tag, "r:id", book.faults)];
    if (book.parts.count(part) == 0) throw std::runtime_error("no part " + part + " for sheet " + sheet.name);
    sheet.xml = book.parts[part];
    sheet.rows = RowsOf(sheet.xml, shared, book.faults);
    book.sheets.push_back(std::move(sheet));
  }
  return book;
}

}  // namespace testsupport
