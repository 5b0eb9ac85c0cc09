// `check-file`: one chosen file, as "Abre Arquivo" checks it.

#include <array>
#include <memory>

#include "cli/CheckCommandBase.h"
#include "cli/CommandRegistry.h"

namespace validador::cli {
namespace {

// The ten options of `check-file`. Unlike `check`, --case is optional here, and --folder picks the
// folder when it is not the file's own. --max-errors stays right after --errors so that it nests
// in its brackets.
constexpr std::array<OptionSpec, 10> kOptions = {
    kCaseOption,     Required(kBankOption), kHashOption,   kFolderOption, kStyledOption,
    kManifestOption, kForceOption,          kReportOption, kErrorsOption, kMaxErrorsOption};

class CheckFileCommand final : public CheckCommandBase {
 public:
  // With singleFile true, the one positional argument is the file to check. When it is missing,
  // the parser reports "falta o ARQUIVO".
  CheckFileCommand()
      : CheckCommandBase({.name = "check-file",
                          .description = "Verifica um arquivo (\"Abre Arquivo\").",
                          .options = kOptions,
                          .positionals = {.required = 1,
                                          .maximum = 1,
                                          .missingMessage = "falta o ARQUIVO",
                                          .name = "ARQUIVO"}},
                         /*singleFile=*/true) {}
};

}  // namespace

// Each call makes a new command.
std::unique_ptr<Command> MakeCheckFileCommand() { return std::make_unique<CheckFileCommand>(); }

}  // namespace validador::cli
