// The option parser every validador-cli command shares, on a command with two valued
// options, a flag and one positional argument.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "cli/OptionParser.h"
#include "cli/UsageError.h"

namespace {

using validador::cli::kAnyNumber;
using validador::cli::OptionSpec;
using validador::cli::ParseArgs;
using validador::cli::ParsedArgs;
using validador::cli::PositionalSpec;
using validador::cli::UsageError;

// Options with a placeholder take a value; --styled, with an empty one, is a flag and refuses any
// value.
constexpr std::array<OptionSpec, 3> kOptions = {OptionSpec{"--case", "TEXTO", "n.º do caso"},
                                                OptionSpec{"--bank", "TEXTO", "n.º do banco"},
                                                OptionSpec{"--styled", "", "estilos"}};

// Exactly one positional; when none is given, missingMessage becomes the usage error.
constexpr PositionalSpec kOneFolder{.required = 1, .maximum = 1, .missingMessage = "falta a PASTA"};
constexpr PositionalSpec kNoArgument{.required = 0, .maximum = 0, .missingMessage = {}};
// At least one positional and no upper bound.
constexpr PositionalSpec kFiles{.required = 1, .maximum = kAnyNumber, .missingMessage = "falta o arquivo"};

// A case names only what it expects; omitted fields mean no values, no flags, no positionals, no
// help, and the one-folder positional rule.
struct ParseCase {
  const char* name;
  std::vector<std::string> args;
  std::string error;  // the usage error expected; "" when parsing succeeds
  // std::less<> is transparent, so lookups can use string views or literals without building a
  // std::string.
  std::map<std::string, std::string, std::less<>> values = {};
  std::set<std::string, std::less<>> flags = {};
  std::vector<std::string> positionals = {};
  bool help = false;
  PositionalSpec positionalSpec = kOneFolder;
};

// Lets gtest print a failing case by its name.
std::ostream& operator<<(std::ostream& out, const ParseCase& c) { return out << c.name; }

class CliOptionParser : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CliOptionParser, ParsesOrNamesTheWrongUse) {
  const ParseCase& c = GetParam();
  try {
    // A UsageError skips the checks below and goes to the catch; any other exception fails the
    // test through gtest.
    const ParsedArgs parsed = ParseArgs(c.args, kOptions, c.positionalSpec);
    // A case expecting an error that parses fine fails here; one expecting success that throws
    // fails in the catch, where the message is compared to "".
    EXPECT_EQ(c.error, "") << "parsed without the expected error";
    EXPECT_EQ(parsed.values, c.values);
    EXPECT_EQ(parsed.flags, c.flags);
    EXPECT_EQ(parsed.positionals, c.positionals);
    EXPECT_EQ(parsed.helpRequested, c.help);
  } catch (const UsageError& error) {
    EXPECT_EQ(error.what(), c.error);
  }
}

// Rules the table holds: a value after = is taken whole, whether empty or holding more = signs; a
// valued option takes the next argument even when it starts with a dash; the last value given
// wins; the first -- ends options and a later one is a positional; - and "" are positionals; help
// sets helpRequested and waives the missing positional, but an error after --help is still
// reported; empty arguments still need the folder.
INSTANTIATE_TEST_SUITE_P(
    Table, CliOptionParser,
    ::testing::Values(
        ParseCase{"ValueAsNextArgument", {"p", "--case", "v"}, "", {{"--case", "v"}}, {}, {"p"}},
        ParseCase{"ValueAfterEquals", {"--case=v", "p"}, "", {{"--case", "v"}}, {}, {"p"}},
        ParseCase{"EmptyValueAfterEquals", {"--bank=", "p"}, "", {{"--bank", ""}}, {}, {"p"}},
        ParseCase{"ValueKeepsLaterEquals", {"--case=a=b", "p"}, "", {{"--case", "a=b"}}, {}, {"p"}},
        ParseCase{
            "DashLeadingValueIsTakenAsIs", {"--case", "--bank", "p"}, "", {{"--case", "--bank"}}, {}, {"p"}},
        ParseCase{"LastValueWins", {"--case=1", "p", "--case", "2"}, "", {{"--case", "2"}}, {}, {"p"}},
        ParseCase{"BothOptionsAndFlag",
                  {"--styled", "p", "--bank", "001", "--case", "7"},
                  "",
                  {{"--bank", "001"}, {"--case", "7"}},
                  {"--styled"},
                  {"p"}},
        ParseCase{"MissingValue", {"p", "--case"}, "falta o valor de --case"},
        ParseCase{"UnknownOption", {"p", "--fast"}, "opção desconhecida: --fast"},
        ParseCase{"UnknownOptionWithValue", {"p", "--fast=1"}, "opção desconhecida: --fast=1"},
        ParseCase{"UnknownShortOption", {"-x", "p"}, "opção desconhecida: -x"},
        ParseCase{"ExtraPositional", {"p", "q"}, "argumento a mais: q"},
        ParseCase{
            "PositionalWhereNoneIsTaken", {"x"}, "argumento inesperado: x", {}, {}, {}, false, kNoArgument},
        ParseCase{"MissingPositional", {"--case", "1"}, "falta a PASTA"},
        ParseCase{"DoubleDashThenDashLeadingFile",
                  {"--case", "1", "--", "-arquivo.txt"},
                  "",
                  {{"--case", "1"}},
                  {},
                  {"-arquivo.txt"}},
        ParseCase{
            "DoubleDashMakesOptionsPositional", {"--", "--styled", "--case"}, "argumento a mais: --case"},
        ParseCase{"SecondDoubleDashIsAPositional", {"--", "--"}, "", {}, {}, {"--"}},
        ParseCase{"LoneDashAndEmptyArePositionals", {"-", ""}, "", {}, {}, {"-", ""}, false, kFiles},
        ParseCase{"ManyPositionalsKeepTheirOrder",
                  {"b", "--styled", "a", "c"},
                  "",
                  {},
                  {"--styled"},
                  {"b", "a", "c"},
                  false,
                  kFiles},
        ParseCase{"FlagGivenAValue", {"p", "--styled=sim"}, "a opção --styled não aceita valor"},
        ParseCase{"FlagGivenAnEmptyValue", {"p", "--styled="}, "a opção --styled não aceita valor"},
        ParseCase{"FlagDoesNotTakeTheNextArgument", {"--styled", "sim", "p"}, "argumento a mais: p"},
        ParseCase{"HelpWithoutThePositional", {"--help"}, "", {}, {}, {}, true},
        ParseCase{"ShortHelp", {"p", "-h"}, "", {}, {}, {"p"}, true},
        ParseCase{"HelpGivenAValue", {"--help=1"}, "a opção --help não aceita valor"},
        ParseCase{"ErrorBeforeHelpIsReported", {"--help", "--fast"}, "opção desconhecida: --fast"},
        ParseCase{"EmptyArguments", {}, "falta a PASTA"},
        ParseCase{"EmptyArgumentsWhereNoneIsTaken", {}, "", {}, {}, {}, false, kNoArgument}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST(CliParsedArgs, AnswersForOptionsNotGiven) {
  // "--bank=" gives a present but empty value, which Value tells apart from an option never given
  // (nullopt).
  const ParsedArgs parsed = ParseArgs({"p", "--bank="}, kOptions, kOneFolder);
  EXPECT_EQ(parsed.Value("--bank"), std::optional<std::string>(""));
  EXPECT_EQ(parsed.Value("--case"), std::nullopt);
  // Flag is false for a flag not given and true once it appears.
  EXPECT_FALSE(parsed.Flag("--styled"));
  EXPECT_TRUE(ParseArgs({"p", "--styled"}, kOptions, kOneFolder).Flag("--styled"));
}

}  // namespace
