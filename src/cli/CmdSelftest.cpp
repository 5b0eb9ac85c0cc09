// `selftest`: the known-answer test of every digest component.

#include <iostream>
#include <memory>

#include "cli/Command.h"
#include "cli/CommandRegistry.h"
#include "cli/Commands.h"
#include "hash/Calchash.h"
#include "hash/DCPhash.h"

namespace validador::cli {
namespace {

class SelftestCommand final : public Command {
 public:
  SelftestCommand()
      : Command({.name = "selftest",
                 .description = "Executa o autoteste de cada algoritmo de hash.",
                 .options = {},
                 .positionals = {}}) {}

 protected:
  // Each row of kAlgorithms is tested and printed as "<algorithm> ok" or "<algorithm> FAIL", and a
  // failure does not stop the rows after it. The status is kExitOk only if every test passed,
  // otherwise kExitFindings.
  int Run(const ParsedArgs&) const override {
    bool allPass = true;
    for (const AlgorithmRow& row : kAlgorithms) {
      const TDCP_hashclass& hashClass = row.componentClass();
      const bool passes = hashClass.SelfTest();
      std::cout << hashClass.GetAlgorithm() << (passes ? " ok" : " FAIL") << "\n";
      allPass = allPass && passes;
    }
    return allPass ? kExitOk : kExitFindings;
  }
};

}  // namespace

// Each call makes a new command.
std::unique_ptr<Command> MakeSelftestCommand() { return std::make_unique<SelftestCommand>(); }

}  // namespace validador::cli
