// `version` (and `validador-cli --version`): the program's version.

#include <iostream>
#include <memory>

#include "ProgramVersion.h"
#include "cli/Command.h"
#include "cli/CommandRegistry.h"
#include "cli/Commands.h"

namespace validador::cli {
namespace {

class VersionCommand final : public Command {
 public:
  VersionCommand()
      : Command({.name = "version",
                 .description = "Imprime a versão do programa (também: --version).",
                 .options = {},
                 .positionals = {}}) {}

 protected:
  // The command takes no options and no arguments. It writes "validador-cli " followed by
  // kProgramVersion on stdout, and it always returns kExitOk.
  int Run(const ParsedArgs&) const override {
    std::cout << "validador-cli " << kProgramVersion << "\n";
    return kExitOk;
  }
};

}  // namespace

// Each call makes a new command.
std::unique_ptr<Command> MakeVersionCommand() { return std::make_unique<VersionCommand>(); }

}  // namespace validador::cli
