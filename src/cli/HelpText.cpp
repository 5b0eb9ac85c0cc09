/*
 * Lays out help text from the commands' names, synopses, descriptions and option specs. Words wrap
 * at kHelpWidth columns, where width is counted in characters rather than bytes. GlobalHelp lists
 * every command, then one merged options section naming the commands that have options.
 * CommandHelp shows one command's usage line, description and listed options.
 */
#include "cli/HelpText.h"

#include <algorithm>
#include <vector>

namespace validador::cli {
namespace {

constexpr std::size_t kOptionColumn = 20;  // where an option's description starts
constexpr std::string_view kCommandIndent = "  ";
constexpr std::size_t kSynopsisIndent = 8;
constexpr std::string_view kDescriptionIndent = "      ";

// Columns taken by UTF-8 text: one per character.
std::size_t Columns(std::string_view text) {
  // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx). "Opções" is 8 bytes but 6
  // columns.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char byte) { return (byte & 0xC0) != 0x80; }));
}

std::string OptionLine(const OptionSpec& option) {
  std::string line = "  " + std::string(option.name);
  if (option.TakesValue()) line += " " + std::string(option.valueName);
  const std::size_t width = Columns(line);
  // Pads to column 20, or adds two blanks when the name is longer. "  --hash NOME" is 13 columns
  // and gets 7 blanks, while a 25-column name gets 2.
  line.append(std::max(kOptionColumn, width + 2) - width, ' ');
  return line + std::string(option.description) + "\n";
}

std::string OptionLines(std::span<const OptionSpec> options) {
  std::string lines;
  for (const OptionSpec& option : options) {
    // Options with `listed` false are still parsed but left out of the help.
    if (option.listed) lines += OptionLine(option);
  }
  return lines;
}

// The options of all commands, each once. An option not seen before goes right after
// the option that precedes it in its command, so a command's options keep their order.
std::vector<OptionSpec> MergedOptions(std::span<const std::unique_ptr<Command>> commands) {
  std::vector<OptionSpec> merged;
  for (const auto& command : commands) {
    // `next` is where this command's next new option goes, just after its previous option in the
    // merged list.
    std::size_t next = 0;
    for (const OptionSpec& option : command->Options()) {
      const auto found = std::find_if(merged.begin(), merged.end(),
                                      [&](const OptionSpec& seen) { return seen.name == option.name; });
      if (found == merged.end()) {
        merged.insert(merged.begin() + static_cast<std::ptrdiff_t>(next), option);
        ++next;
      } else {
        // For example, with A taking --x, --y and B taking --y, --z: --y is found at index 1, so
        // --z goes in at 2, giving --x, --y, --z.
        next = static_cast<std::size_t>(found - merged.begin()) + 1;
      }
    }
  }
  return merged;
}

// "a", "a e b", "a, b e c".
std::string JoinedNames(const std::vector<std::string_view>& names) {
  std::string joined;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The last two names are joined by " e ", earlier ones by ", ".
    if (i > 0) joined += i + 1 == names.size() ? " e " : ", ";
    joined += names[i];
  }
  return joined;
}

std::string OptionsSection(std::span<const std::unique_ptr<Command>> commands) {
  std::vector<std::string_view> names;
  for (const auto& command : commands) {
    if (!command->Options().empty()) names.push_back(command->Name());
  }
  // When no command takes options, the whole section, heading included, is left out.
  if (names.empty()) return {};
  return "Opções de " + JoinedNames(names) + ":\n" + OptionLines(MergedOptions(commands)) + "\n";
}

std::string CommandEntry(const Command& command) {
  const std::string lead = std::string(kCommandIndent) + std::string(command.Name());
  return WrapWords(lead, command.Synopsis(), kSynopsisIndent) + std::string(kDescriptionIndent) +
         std::string(command.Description()) + "\n";
}

}  // namespace

std::string WrapWords(std::string_view lead, std::span<const std::string_view> words, std::size_t indent) {
  std::string text(lead);
  std::size_t column = Columns(lead);
  for (const std::string_view word : words) {
    // A word that would pass the width starts a new line. A word wider than the line itself still
    // goes on a line of its own, unbroken.
    if (column + 1 + Columns(word) > kHelpWidth) {
      text += "\n" + std::string(indent, ' ') + std::string(word);
      column = indent + Columns(word);
    } else {
      text += " " + std::string(word);
      column += 1 + Columns(word);
    }
  }
  return text + "\n";
}

std::string WrapParagraph(std::string_view text) {
  std::vector<std::string_view> words;
  for (std::size_t start = 0; start < text.size();) {
    // `find` gives npos when no blank remains, and `min` turns that into the end of the text.
    const std::size_t end = std::min(text.find(' ', start), text.size());
    // Runs of blanks yield empty pieces, which are skipped, so the words are rejoined by single
    // blanks.
    if (end > start) words.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  if (words.empty()) return "\n";
  // The first word is the lead, so the text has no leading blank, and continuation lines start at
  // column 0.
  return WrapWords(words.front(), std::span(words).subspan(1), 0);
}

std::string CommandHelp(const Command& command) {
  const std::string lead = "Uso: validador-cli " + std::string(command.Name());
  std::string help =
      WrapWords(lead, command.Synopsis(), Columns(lead) + 1) + std::string(command.Description()) + "\n";
  if (!command.Options().empty()) help += "\nOpções:\n" + OptionLines(command.Options());
  return help;
}

std::string GlobalHelp(std::span<const std::unique_ptr<Command>> commands, std::string_view closing) {
  std::string help = "Uso: validador-cli COMANDO [OPÇÕES]\n\nComandos:\n";
  for (const auto& command : commands) help += CommandEntry(*command);
  return help + "\n" + OptionsSection(commands) + std::string(closing);
}

}  // namespace validador::cli
