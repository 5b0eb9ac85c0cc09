// `check`: the eight files of a folder, as "Abre Arquivos" checks them.

#include <array>
#include <memory>

#include "cli/CheckCommandBase.h"
#include "base/Mensagens.h"
#include "cli/CommandRegistry.h"

namespace validador::cli {
namespace {

// The nine options of `check`. The case and the bank are required, and there is no --folder
// because the positional argument is the folder itself. --max-errors comes right after --errors,
// so the synopsis nests it inside that option's brackets.
constexpr std::array<OptionSpec, 9> kOptions = {
    Required(kCaseOption), Required(kBankOption), kHashOption,   kStyledOption,   kManifestOption,
    kForceOption,          kReportOption,         kErrorsOption, kMaxErrorsOption};

class CheckCommand final : public CheckCommandBase {
 public:
  // With singleFile false, the one positional argument is the folder whose eight files are
  // checked. When it is missing, the parser reports texts::kFaltaPasta. The check is run by
  // CheckCommandBase::Run, and no companion is made.
  CheckCommand()
      : CheckCommandBase({.name = "check",
                          .description = "Verifica os oito arquivos da pasta (\"Abre Arquivos\").",
                          .options = kOptions,
                          .positionals = {.required = 1,
                                          .maximum = 1,
                                          .missingMessage = texts::kFaltaPasta,
                                          .name = "PASTA"}},
                         /*singleFile=*/false) {}
};

}  // namespace

// Each call makes a new command.
std::unique_ptr<Command> MakeCheckCommand() { return std::make_unique<CheckCommand>(); }

}  // namespace validador::cli
