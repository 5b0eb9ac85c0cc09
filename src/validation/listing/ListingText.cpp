/*
 * Renders listing rows as JSON Lines objects, CSV records or, through ListingRecord, workbook
 * records. It works either all at once from an ErrorListing or piece by piece through
 * ListingHeader, AppendListingRow and AppendListingSummary. Row texts pass through Cp1252ToUtf8
 * and file names through ValidUtf8 before quoting or escaping. In both text formats a zero line is
 * left empty, and so are the column, field and value of rules other than Campo (null in JSON).
 */
#include "validation/listing/ListingText.h"

#include <array>
#include <cstdio>
#include <stdexcept>

#include "base/Cp1252.h"
#include "base/Utf8.h"
#include "validation/listing/ListingRecord.h"

namespace validador {
namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";  // "…" in UTF-8
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

void AppendJsonString(std::string& out, std::string_view utf8) {
  out += '"';
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (byte < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

// Needs out to be non-empty: the comma is left off only right after the opening brace, so each
// object's first member goes without one.
void AppendJsonMember(std::string& out, std::string_view key) {
  out += out.back() == '{' ? "\"" : ",\"";
  out += key;
  out += "\":";
}

std::string NumberOrNull(const std::optional<std::int64_t>& number) {
  return number ? std::to_string(*number) : "null";
}

void AppendJsonRow(std::string& out, std::string_view arquivo, const ListingRow& row) {
  out += '{';
  AppendJsonMember(out, "arquivo");
  AppendJsonString(out, ValidUtf8(arquivo));
  AppendJsonMember(out, "linha");
  // A line of 0 means the row has no line and is written as null.
  out += row.linha != 0 ? std::to_string(row.linha) : "null";
  AppendJsonMember(out, "regra");
  AppendJsonString(out, NomeDaRegra(row.regra));
  const bool isField = row.regra == Regra::Campo;
  AppendJsonMember(out, "coluna");
  out += isField ? std::to_string(row.coluna) : "null";
  AppendJsonMember(out, "campo");
  if (isField)
    AppendJsonString(out, Cp1252ToUtf8(row.campo));
  else
    out += "null";
  AppendJsonMember(out, "mensagem");
  AppendJsonString(out, Cp1252ToUtf8(row.mensagem));
  AppendJsonMember(out, "valor");
  if (isField)
    AppendJsonString(out, ListingValueText(row));
  else
    out += "null";
  AppendJsonMember(out, "esperado");
  out += NumberOrNull(row.esperado);
  AppendJsonMember(out, "encontrado");
  out += NumberOrNull(row.encontrado);
  out += "}\n";
}

void AppendJsonSummary(std::string& out, const FileListing& file, std::int64_t listed) {
  out += '{';
  AppendJsonMember(out, "arquivo");
  AppendJsonString(out, ValidUtf8(file.arquivo));
  // A summary carries all nine row members as null with the rule "resumo", so every JSON line has
  // the same keys, followed by its four counts.
  out +=
      ",\"linha\":null,\"regra\":\"resumo\",\"coluna\":null,\"campo\":null,"
      "\"mensagem\":null,\"valor\":null,\"esperado\":null,\"encontrado\":null";
  AppendJsonMember(out, "linhas");
  out += std::to_string(file.linhas);
  AppendJsonMember(out, "linhas_com_erro");
  out += std::to_string(file.linhasComErro);
  AppendJsonMember(out, "erros");
  out += std::to_string(file.erros);
  AppendJsonMember(out, "listados");
  out += std::to_string(listed);
  out += "}\n";
}

// Control bytes other than tab and the line breaks, shown as the JSON Lines show them
// escaped: NUL as \0, the others and DEL as \xNN.
std::string EscapeCsvControls(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\0') {
      escaped += "\\0";
    } else if ((byte < 0x20 && c != '\t' && c != '\r' && c != '\n') || byte == 0x7F) {
      char code[8];
      std::snprintf(code, sizeof code, "\\x%02X", byte);
      escaped += code;
    } else {
      escaped += c;
    }
  }
  return escaped;
}

// A spreadsheet takes a field that starts with one of these as a formula.
bool StartsLikeAFormula(std::string_view text) {
  return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

// A CSV field that a spreadsheet shows as the text it is: controls escaped, an apostrophe
// before a leading formula character, quoted when it holds the separator, a quote or a
// line break.
void AppendCsvField(std::string& out, std::string_view raw) {
  std::string text = EscapeCsvControls(raw);
  // The apostrophe goes in after escaping, so a leading control byte turned into a backslash
  // sequence no longer looks like a formula, while a leading tab or CR still does.
  if (StartsLikeAFormula(text)) text.insert(0, 1, '\'');
  // Only ';', '"', CR or LF force quotes; inside them each '"' is doubled, so a"b becomes "a""b".
  if (text.find_first_of(";\"\r\n") == std::string::npos) {
    out += text;
    return;
  }
  out += '"';
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

void AppendCsvRow(std::string& out, std::string_view arquivo, const ListingRow& row) {
  const bool isField = row.regra == Regra::Campo;
  AppendCsvField(out, ValidUtf8(arquivo));
  out += ';';
  // Empty fields stand where the JSON row has null.
  if (row.linha != 0) out += std::to_string(row.linha);
  out += ';';
  out += NomeDaRegra(row.regra);
  out += ';';
  if (isField) out += std::to_string(row.coluna);
  out += ';';
  if (isField) AppendCsvField(out, Cp1252ToUtf8(row.campo));
  out += ';';
  AppendCsvField(out, Cp1252ToUtf8(row.mensagem));
  out += ';';
  if (isField) AppendCsvField(out, ListingValueText(row));
  out += ';';
  if (row.esperado) out += std::to_string(*row.esperado);
  out += ';';
  if (row.encontrado) out += std::to_string(*row.encontrado);
  out += "\r\n";
}

}  // namespace

std::string ValidUtf8(std::string_view bytes) {
  std::string text;
  // Walks code points with DecodeUtf8. Where it finds none, one replacement is written and only
  // one byte is skipped, so three bad bytes give three replacements.
  for (std::size_t i = 0; i < bytes.size();) {
    const Utf8Char next = DecodeUtf8(bytes, i);
    if (!next.codePoint) {
      text += kReplacement;
      ++i;
      continue;
    }
    text.append(bytes.substr(i, next.length));
    i += next.length;
  }
  return text;
}

std::string ListingValueText(const ListingRow& row) {
  std::string text = Cp1252ToUtf8(row.valor);
  if (row.valorCortado) text += kEllipsis;
  return text;
}

std::optional<ListingFormat> ListingFormatOf(std::string_view fileName) {
  // Compares the name's tail with a lower-case suffix, folding only ASCII A to Z, so "LISTA.CSV"
  // matches ".csv".
  const auto endsWith = [fileName](std::string_view suffix) {
    if (fileName.size() < suffix.size()) return false;
    const std::string_view end = fileName.substr(fileName.size() - suffix.size());
    for (std::size_t i = 0; i < suffix.size(); ++i) {
      const char c = end[i] >= 'A' && end[i] <= 'Z' ? static_cast<char>(end[i] - 'A' + 'a') : end[i];
      if (c != suffix[i]) return false;
    }
    return true;
  };
  if (endsWith(".jsonl")) return ListingFormat::JsonLines;
  if (endsWith(".csv")) return ListingFormat::Csv;
  if (endsWith(".xlsx")) return ListingFormat::Workbook;
  return std::nullopt;
}

std::string ListingHeader(ListingFormat format) {
  // Only CSV has a header; the other formats get an empty string.
  if (format != ListingFormat::Csv) return {};
  return "\xEF\xBB\xBF"
         "arquivo;linha;regra;coluna;campo;mensagem;valor;esperado;encontrado\r\n";
}

void AppendListingRow(ListingFormat format, std::string& out, std::string_view arquivo,
                      const ListingRow& row) {
  switch (format) {
    case ListingFormat::Csv: return AppendCsvRow(out, arquivo, row);
    case ListingFormat::JsonLines: return AppendJsonRow(out, arquivo, row);
    // A workbook row becomes a binary record for the spool, not text.
    case ListingFormat::Workbook: return AppendListingRecord(out, arquivo, row);
  }
}

void AppendListingSummary(ListingFormat format, std::string& out, const FileListing& file,
                          std::int64_t listed) {
  // Only JSON Lines adds a summary line here; CSV has none.
  if (format == ListingFormat::JsonLines) AppendJsonSummary(out, file, listed);
}

std::string ListingAsJsonLines(const ErrorListing& listing) {
  std::string out;
  for (const FileListing& file : listing.Files()) {
    for (const ListingRow& row : file.rows) AppendJsonRow(out, file.arquivo, row);
    // Held in memory, every row of a file is listed, so listed equals its row count.
    AppendJsonSummary(out, file, static_cast<std::int64_t>(file.rows.size()));
  }
  return out;
}

std::string ListingAsCsv(const ErrorListing& listing) {
  std::string out = ListingHeader(ListingFormat::Csv);
  for (const FileListing& file : listing.Files()) {
    for (const ListingRow& row : file.rows) AppendCsvRow(out, file.arquivo, row);
  }
  return out;
}

std::string ListingAs(ListingFormat format, const ErrorListing& listing) {
  switch (format) {
    case ListingFormat::Csv: return ListingAsCsv(listing);
    case ListingFormat::JsonLines: return ListingAsJsonLines(listing);
    case ListingFormat::Workbook: break;
  }
  // A workbook is not one string, so Workbook falls through to the throw.
  throw std::logic_error("a workbook is written by WriteListingFile");
}

}  // namespace validador
