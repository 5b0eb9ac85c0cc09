/*
 * Sends what a check reports to the console: log lines to stdout, with an optional style byte and
 * tab before each, converted from Windows-1252 to UTF-8. Notices, name clashes and text after the
 * end mark go to stderr with control characters escaped. A progress line that rewrites itself in
 * place is kept on stderr only when stderr is a terminal. Each method that writes a whole line
 * first erases any progress line, so the two never share a line.
 */
#include "cli/ConsoleHooks.h"

#include <cstdio>

#include "cli/ErrorText.h"
#include "cli/StandardOutput.h"
#include "base/Cp1252.h"
#include "platform/Console.h"
#include "platform/Paths.h"
#include "base/Mensagens.h"

namespace validador::cli {
namespace {

// Once a progress line is showing, a new percentage is drawn at most once per 100 ms.
constexpr auto kProgressInterval = std::chrono::milliseconds(100);

}  // namespace

ConsoleHooks::ConsoleHooks(bool styled, std::optional<std::string> chosenFile)
    : styled_(styled),
      chosenFile_(std::move(chosenFile)),
      stderrIsTerminal_(platform::StandardErrorIsTerminal()) {}

void ConsoleHooks::LogLineAdded(const LogLine& line) {
  // The progress line ends without a line break, so it is erased first. Otherwise the log line
  // would start behind the percentage.
  ClearProgress();
  std::string out;
  if (styled_) {
    // In styled output each line begins with the style as one byte and a tab, e.g. "S\tTEXT".
    out += static_cast<char>(line.style);
    out += '\t';
  }
  out += Cp1252ToUtf8(line.text);
  out += '\n';
  WriteOut(out);
}

void ConsoleHooks::Progress(const std::string& file, std::int64_t position, std::int64_t maximum) {
  // A maximum of zero or less shows nothing, which also keeps the division below from dividing by
  // zero.
  if (!stderrIsTerminal_ || maximum <= 0) return;
  const auto now = std::chrono::steady_clock::now();
  // After ClearProgress the next call always draws, whatever time has passed.
  if (progressVisible_ && now - lastProgress_ < kProgressInterval) return;
  lastProgress_ = now;
  // For example, position 512 of maximum 2048 gives 25, shown as "NAME 25%".
  const long long percent = 100LL * position / maximum;
  // "\r" goes back to the start of the line and "\033[K" erases to its end, so each percentage
  // overwrites the last one.
  const std::string line =
      "\r\033[K" + EscapeControls(platform::FileNameOf(file)) + " " + std::to_string(percent) + "%";
  // Buffered log text is flushed first, so that on a shared terminal it appears before the
  // progress line.
  std::fflush(stdout);
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
  progressVisible_ = true;
}

void ConsoleHooks::ClearProgress() {
  if (!progressVisible_) return;
  std::fprintf(stderr, "\r\033[K");
  std::fflush(stderr);
  progressVisible_ = false;
}

void ConsoleHooks::InputNotice(const std::string& text, Entrada) {
  ClearProgress();
  std::fprintf(stderr, "validador-cli: %s\n", EscapeControls(Cp1252ToUtf8(text)).c_str());
  noticeShown_ = true;
}

// Returns the file given at construction, or none, whatever folder is offered.
std::optional<std::string> ConsoleHooks::ChooseFile(const std::string&) { return chosenFile_; }

void ConsoleHooks::NameClash(const std::string& checked, const std::vector<std::string>& ignored) {
  ClearProgress();
  std::string note =
      "validador-cli: aviso: nomes que só diferem em maiúsculas e minúsculas; "
      "verificado: " +
      EscapeControls(platform::FileNameOf(checked)) + "; ignorado: ";
  for (std::size_t i = 0; i < ignored.size(); ++i) {
    if (i > 0) note += ", ";
    note += EscapeControls(platform::FileNameOf(ignored[i]));
  }
  note += "\n";
  std::fwrite(note.data(), 1, note.size(), stderr);
}

void ConsoleHooks::TextAfterEndOfText(const std::string&, const std::string& notice) {
  ClearProgress();
  const std::string line = "validador-cli: aviso: " + EscapeControls(Cp1252ToUtf8(notice)) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace validador::cli
