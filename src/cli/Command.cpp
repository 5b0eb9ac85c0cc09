#include "cli/Command.h"

#include <iostream>

#include "cli/Commands.h"
#include "cli/HelpText.h"
#include "cli/UsageError.h"

namespace validador::cli {
namespace {

std::string OptionWord(const OptionSpec& option) {
  std::string word(option.name);
  if (option.TakesValue()) {
    word += " ";
    word += option.synopsisValue.empty() ? option.valueName : option.synopsisValue;
  }
  return word;
}

// The positional arguments, then the required options, then the others in brackets (an
// option inside the brackets of the one before it), in the options' order; the positional
// arguments last when the command names them so.
std::vector<std::string> SynopsisOf(const Command::Definition& definition) {
  std::vector<std::string> words;
  const bool named = !definition.positionals.name.empty();
  if (named && !definition.positionals.afterOptions) words.emplace_back(definition.positionals.name);
  for (const OptionSpec& option : definition.options) {
    if (option.listed && option.required) words.push_back(OptionWord(option));
  }
  for (const OptionSpec& option : definition.options) {
    if (!option.listed || option.required) continue;
    if (option.insidePrevious && !words.empty() && words.back().ends_with("]")) {
      words.back().insert(words.back().size() - 1, " [" + OptionWord(option) + "]");
    } else {
      words.push_back("[" + OptionWord(option) + "]");
    }
  }
  if (named && definition.positionals.afterOptions) words.emplace_back(definition.positionals.name);
  return words;
}

}  // namespace

Command::Command(const Definition& definition) : definition_(definition), synopsis_(SynopsisOf(definition)) {
  synopsisWords_.assign(synopsis_.begin(), synopsis_.end());
}

int Command::Execute(const Args& args) const {
  try {
    const ParsedArgs parsed = ParseArgs(args, Options(), definition_.positionals);
    if (parsed.helpRequested) {
      std::cout << CommandHelp(*this);
      return kExitOk;
    }
    return Run(parsed);
  } catch (const UsageError& error) {
    return ReportUsageError(error.what(), UsageNote());
  }
}

}  // namespace validador::cli
