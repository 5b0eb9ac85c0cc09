// The help texts laid out from the commands' definitions: wrapping, option columns,
// and the options of several commands merged into one list.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Command.h"
#include "cli/HelpText.h"

namespace {

using validador::cli::Command;
using validador::cli::CommandHelp;
using validador::cli::GlobalHelp;
using validador::cli::kHelpWidth;
using validador::cli::OptionSpec;
using validador::cli::ParsedArgs;
using validador::cli::WrapParagraph;
using validador::cli::WrapWords;

// A command that only describes itself.
class DescribedCommand : public Command {
 public:
  // Command builds both the help text and the argument parsing from this definition.
  explicit DescribedCommand(const Definition& definition) : Command(definition) {}

 protected:
  // Always returns 0, so Execute's result shows only whether parsing accepted the arguments.
  int Run(const ParsedArgs&) const override { return 0; }
};

// Name, value name (empty for a flag) and description; these specs are shared by the commands
// below.
constexpr OptionSpec kColour{"--cor", "NOME", "a cor"};
constexpr OptionSpec kQuiet{"--quieto", "", "sem saída"};
constexpr OptionSpec kSize{"--tamanho", "N", "o tamanho"};
constexpr OptionSpec kVeryLong{"--uma-opcao-bem-longa", "VALOR", "longa"};

// Required(kColour) makes --cor required in pinta only; corta lists the same spec as optional.
constexpr std::array<OptionSpec, 2> kPaintOptions = {Required(kColour), kQuiet};
constexpr std::array<OptionSpec, 3> kCutOptions = {kColour, kSize, kQuiet};
constexpr std::array<OptionSpec, 1> kLongOptions = {kVeryLong};

// Three commands: pinta has its positional before the options, corta has its positional after
// them, and descansa has no options and no positional.
std::vector<std::unique_ptr<Command>> PaintCutAndRest() {
  std::vector<std::unique_ptr<Command>> commands;
  commands.push_back(
      std::make_unique<DescribedCommand>(Command::Definition{.name = "pinta",
                                                             .description = "Pinta.",
                                                             .options = kPaintOptions,
                                                             .positionals = {.name = "ARQUIVO"}}));
  commands.push_back(std::make_unique<DescribedCommand>(
      Command::Definition{.name = "corta",
                          .description = "Corta.",
                          .options = kCutOptions,
                          .positionals = {.name = "ARQUIVO...", .afterOptions = true}}));
  commands.push_back(std::make_unique<DescribedCommand>(
      Command::Definition{.name = "descansa", .description = "Descansa.", .options = {}, .positionals = {}}));
  return commands;
}

// The commands come first, each with its synopsis and an indented description. Then one options
// section for all commands that have options, titled with their names, lists each option once in
// the order first met. The trailer string ends the text.
TEST(CliGlobalHelpLayout, ListsEveryCommandThenTheirOptionsOnceInTheirOrder) {
  EXPECT_EQ(GlobalHelp(PaintCutAndRest(), "Fim.\n"),
            "Uso: validador-cli COMANDO [OPÇÕES]\n"
            "\n"
            "Comandos:\n"
            "  pinta ARQUIVO --cor NOME [--quieto]\n"
            "      Pinta.\n"
            "  corta [--cor NOME] [--tamanho N] [--quieto] ARQUIVO...\n"
            "      Corta.\n"
            "  descansa\n"
            "      Descansa.\n"
            "\n"
            "Opções de pinta e corta:\n"
            "  --cor NOME        a cor\n"
            "  --tamanho N       o tamanho\n"
            "  --quieto          sem saída\n"
            "\n"
            "Fim.\n");
}

// Once the two commands with options are erased, the options section and its title are gone.
TEST(CliGlobalHelpLayout, WithoutOptionsHasNoOptionsSection) {
  auto commands = PaintCutAndRest();
  commands.erase(commands.begin(), commands.begin() + 2);
  EXPECT_EQ(GlobalHelp(commands, ""),
            "Uso: validador-cli COMANDO [OPÇÕES]\n\nComandos:\n  descansa\n      Descansa.\n\n");
}

// A command's help is one usage line, the description on the next line, then its options table;
// descansa's help has no options section at all.
TEST(CliCommandHelp, UsageDescriptionAndOptions) {
  const auto commands = PaintCutAndRest();
  EXPECT_EQ(CommandHelp(*commands[0]),
            "Uso: validador-cli pinta ARQUIVO --cor NOME [--quieto]\n"
            "Pinta.\n"
            "\n"
            "Opções:\n"
            "  --cor NOME        a cor\n"
            "  --quieto          sem saída\n");
  EXPECT_EQ(CommandHelp(*commands[2]), "Uso: validador-cli descansa\nDescansa.\n");
}

// An option the build cannot serve is taken (to be refused with its own message) but not
// listed, in the command's help or the program's.
TEST(CliCommandHelp, AnUnlistedOptionIsParsedButNotShown) {
  // The fourth field, false, keeps the option out of both help texts, yet Execute still accepts it
  // with its value.
  constexpr OptionSpec kHidden{"--oculta", "X", "não aparece", false};
  constexpr std::array<OptionSpec, 2> kOptions = {kColour, kHidden};
  std::vector<std::unique_ptr<Command>> commands;
  commands.push_back(std::make_unique<DescribedCommand>(
      Command::Definition{.name = "pinta", .description = "Pinta.", .options = kOptions, .positionals = {}}));
  EXPECT_EQ(CommandHelp(*commands[0]),
            "Uso: validador-cli pinta [--cor NOME]\nPinta.\n\nOpções:\n  --cor NOME        a cor\n");
  EXPECT_EQ(GlobalHelp(commands, "").find("--oculta"), std::string::npos);
  EXPECT_EQ(commands[0]->Execute({"--oculta", "1"}), 0);
}

// The usage line is read from the command's table: its positional argument, its required
// options, then the others in brackets, one inside another's where the table says so, with
// the value named as the line wants it.
TEST(CliCommandHelp, UsageLineComesFromTheOptionsTable) {
  // synopsisValue replaces the value name in the usage line only; insidePrevious nests --max
  // inside the brackets of the option before it, --lista.
  constexpr OptionSpec kOutput{
      .name = "--saida", .valueName = "ARQ", .description = "a saída", .synopsisValue = "ARQ.pdf"};
  constexpr OptionSpec kList{.name = "--lista", .valueName = "ARQ", .description = "a lista"};
  constexpr OptionSpec kMost{
      .name = "--max", .valueName = "N", .description = "no máximo", .insidePrevious = true};
  constexpr OptionSpec kHidden{"--oculta", "X", "não aparece", false};
  constexpr std::array<OptionSpec, 6> kOptions = {kQuiet, Required(kColour), kHidden, kOutput, kList, kMost};
  const DescribedCommand command(Command::Definition{
      .name = "pinta", .description = "Pinta.", .options = kOptions, .positionals = {.name = "PASTA"}});
  // The positional comes first (afterOptions is not set), then the required options, then the
  // optional ones in table order; the hidden option is left out.
  EXPECT_EQ(std::vector<std::string_view>(command.Synopsis().begin(), command.Synopsis().end()),
            (std::vector<std::string_view>{"PASTA", "--cor NOME", "[--quieto]", "[--saida ARQ.pdf]",
                                           "[--lista ARQ [--max N]]"}));
}

// Descriptions normally start in column 20 ("  --cor NOME" padded with blanks); an option longer
// than that gets two blanks before its description.
TEST(CliCommandHelp, LongOptionKeepsTwoBlanksBeforeItsDescription) {
  const DescribedCommand command(
      Command::Definition{.name = "x", .description = "X.", .options = kLongOptions, .positionals = {}});
  EXPECT_NE(CommandHelp(command).find("\n  --uma-opcao-bem-longa VALOR  longa\n"), std::string::npos);
}

TEST(CliWrapWords, BreaksBeforeAWordPassingTheWidthAndIndentsTheNextLine) {
  // lead is kHelpWidth - 6 characters, so " abcde" fills the line exactly; " f" would pass it, so
  // f starts a new line indented 4 and gh follows on that line.
  const std::string lead(kHelpWidth - 6, 'x');
  const std::array<std::string_view, 3> words = {"abcde", "f", "gh"};
  // lead + " abcde" is exactly the width; " f" would pass it.
  EXPECT_EQ(WrapWords(lead, words, 4), lead + " abcde\n    f gh\n");
}

// Width is counted in characters: "açúca" is five characters and fills the line exactly, while
// "açúcar" is six and moves to the next line with indent 0.
TEST(CliWrapWords, CountsCharactersNotBytes) {
  const std::string lead(kHelpWidth - 6, 'x');
  const std::array<std::string_view, 1> fits = {"açúca"};  // five characters, seven bytes
  EXPECT_EQ(WrapWords(lead, fits, 0), lead + " açúca\n");
  const std::array<std::string_view, 1> passes = {"açúcar"};
  EXPECT_EQ(WrapWords(lead, passes, 0), lead + "\naçúcar\n");
}

// With no words the lead is returned alone with a line break.
TEST(CliWrapWords, NoWordsIsTheLeadAlone) { EXPECT_EQ(WrapWords("Uso: x", {}, 2), "Uso: x\n"); }

// first plus " bcd" is exactly kHelpWidth characters, so efgh goes to the next line with no
// indent, and the double blank before it leaves no blank behind.
TEST(CliWrapParagraph, BreaksAtBlanksWithoutIndent) {
  const std::string first(kHelpWidth - 4, 'a');
  EXPECT_EQ(WrapParagraph(first + " bcd  efgh"), first + " bcd\nefgh\n");
  EXPECT_EQ(WrapParagraph("um dois"), "um dois\n");
}

}  // namespace
