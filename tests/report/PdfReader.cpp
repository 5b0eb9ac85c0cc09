/*
 * Gives the report tests a view of a PDF file by running pdftotext and pdfinfo and parsing what
 * they print. Every call goes through Run, which throws std::runtime_error with the tool's error
 * output when the exit code is non-zero. Layout text is split into pages at form feeds, and those
 * pages are split into trimmed, non-empty lines. The -bbox HTML output becomes words with a page
 * number and a box in millimetres. pdfinfo's lines give the page count and page size in points.
 */
#include "report/PdfReader.h"

#include <sstream>
#include <stdexcept>

#include "support/RunProcess.h"

namespace reporttest {

namespace {

// One point is 1/72 inch and an inch is 25.4 mm, so 72 pt becomes 25.4 mm, about 0.3528 mm per
// point.
constexpr double kMmPerPoint = 25.4 / 72.0;

std::string Run(const char* program, const std::vector<std::string>& args) {
  const testsupport::ProcessResult result = testsupport::RunProcess(program, args);
  if (result.exitCode != 0) throw std::runtime_error(std::string(program) + " failed: " + result.err);
  return result.out;
}

// Trims spaces only, not tabs or newlines. "  ab " gives "ab", and a string of nothing but spaces
// gives an empty string.
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// "&amp;" is replaced last, so "&amp;lt;" becomes the literal "&lt;" rather than "<". Each search
// resumes one character past the replacement.
std::string UnescapeHtml(std::string text) {
  static const std::vector<std::pair<std::string, std::string>> entities = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, character] : entities) {
    for (auto at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
      text.replace(at, entity.size(), character);
  }
  return text;
}

// The value of attribute `name` in an element written as name="value".
double Attribute(const std::string& element, const std::string& name) {
  const std::string key = name + "=\"";
  const auto start = element.find(key);
  if (start == std::string::npos) throw std::runtime_error("no " + name + " in " + element);
  // std::stod reads the leading number after the opening quote and stops at the closing quote. A
  // value that is not a number throws from std::stod.
  return std::stod(element.substr(start + key.size()));
}

}  // namespace

std::vector<std::string> PdfPageTexts(const std::string& pdfPath) {
  const std::string text = Run(PDFTOTEXT_PROGRAM, {"-layout", "-enc", "UTF-8", pdfPath, "-"});
  std::vector<std::string> pages;
  std::istringstream stream(text);
  // Each form feed ends one page's text.
  for (std::string page; std::getline(stream, page, '\f');) pages.push_back(page);
  // pdftotext ends the last page with a form feed too.
  if (!pages.empty() && Trimmed(pages.back()).find_first_not_of('\n') == std::string::npos) pages.pop_back();
  return pages;
}

std::vector<std::string> PdfLines(const std::string& pdfPath) {
  std::vector<std::string> lines;
  for (const std::string& page : PdfPageTexts(pdfPath)) {
    std::istringstream stream(page);
    for (std::string line; std::getline(stream, line);) {
      line = Trimmed(line);
      if (!line.empty()) lines.push_back(line);
    }
  }
  return lines;
}

std::vector<PdfWord> PdfWords(const std::string& pdfPath) {
  const std::string html = Run(PDFTOTEXT_PROGRAM, {"-bbox", "-enc", "UTF-8", pdfPath, "-"});
  std::vector<PdfWord> words;
  int page = 0;
  std::istringstream stream(html);
  for (std::string line; std::getline(stream, line);) {
    // The counter rises on each page element, so words on the first page get page 1.
    if (line.find("<page ") != std::string::npos) ++page;
    if (line.find("<word ") == std::string::npos) continue;
    // The word's text runs from the first '>' to "</word>". This assumes the whole word element is
    // on one line.
    const auto textStart = line.find('>') + 1;
    const std::string text = line.substr(textStart, line.find("</word>") - textStart);
    words.push_back({UnescapeHtml(text), page, Attribute(line, "xMin") * kMmPerPoint,
                     Attribute(line, "yMin") * kMmPerPoint, Attribute(line, "xMax") * kMmPerPoint,
                     Attribute(line, "yMax") * kMmPerPoint});
  }
  return words;
}

PdfInfo ReadPdfInfo(const std::string& pdfPath) {
  std::istringstream stream(Run(PDFINFO_PROGRAM, {pdfPath}));
  PdfInfo info;
  for (std::string line; std::getline(stream, line);) {
    std::istringstream fields(line);
    std::string key, x;
    // A line like "Pages: 3" reads "Pages:" into key and then the count. "Page size: W x H pts"
    // reads key twice for "Page" and "size:", then the width, the "x" and the height.
    if (line.rfind("Pages:", 0) == 0) fields >> key >> info.pages;
    if (line.rfind("Page size:", 0) == 0) fields >> key >> key >> info.widthPoints >> x >> info.heightPoints;
  }
  return info;
}

}  // namespace reporttest
