// `load`: the check of `check`, and the delivery loaded into a database from the same read.

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/Cp1252.h"
#include "base/Mensagens.h"
#include "cli/CheckCommandBase.h"
#include "cli/CommandRegistry.h"
#include "cli/ErrorText.h"
#include "cli/EscapedText.h"
#include "cli/UsageError.h"
#include "platform/FileSystem.h"
#include "validation/check/Carga.h"
#ifdef VALIDADOR_HAS_LOAD
#include "load/Carregamento.h"
#include "load/ConclusaoDaCarga.h"
#include "load/LoadDatabase.h"
#endif

namespace validador::cli {
namespace {

// The load's destination. It is Required in kOptions, yet an empty value still gets past the
// parser, so Companion refuses it.
constexpr OptionSpec kDbOption{"--db", "DESTINO", "arquivo SQLite ou postgresql://usuário@servidor/banco"};
constexpr OptionSpec kPartialOption{"--partial", "",
                                    "carrega também com erros: as linhas sem erro e os erros"};
constexpr OptionSpec kReplaceOption{"--replace", "", "substitui uma carga anterior da mesma entrega"};
// This is the same flag and text as kErrorsOption. The load's option list takes neither --report
// nor --max-errors.
constexpr OptionSpec kLoadErrorsOption{"--errors", "ARQUIVO",
                                       "grava a lista de todos os erros (.csv, .jsonl ou .xlsx)"};

constexpr std::array<OptionSpec, 10> kOptions = {
    Required(kCaseOption), Required(kBankOption), kHashOption,     Required(kDbOption), kPartialOption,
    kReplaceOption,        kStyledOption,         kManifestOption, kForceOption,        kLoadErrorsOption};

#ifdef VALIDADOR_HAS_LOAD

// Rows per table, and where they went, on the standard error: the standard output is the
// check's log, the same as `check` writes.
void ReportLoad(const load::CargaConcluida& done) {
  // The bank's name has its control characters escaped before it goes into the report.
  const load::RelatoDaCarga relato = load::RelataCarga(done, EscapeControls(done.banco));
  std::string text = "validador-cli: " + relato.titulo;
  for (const std::string& line : relato.linhas) text += "\n  " + line;
  // The report goes on stderr because stdout carries the check's log, so the log stays the same as
  // `check` writes it.
  std::fputs((text + "\n").c_str(), stderr);
}

class LoadCompanion final : public CheckCompanion {
 public:
  explicit LoadCompanion(std::unique_ptr<load::Carregamento> load) : load_(std::move(load)) {}

  // ConcluiCarga yields nullopt when nothing was loaded, and that case gets only a warning. Either
  // way the check's status is returned unchanged. A load failure throws instead, and Run turns it
  // into kExitEnded.
  int Conclude(Carga& carga, int status) override {
    const std::optional<load::CargaConcluida> done = load::ConcluiCarga(*load_, carga);
    if (done) {
      ReportLoad(*done);
    } else {
      ReportWarning("nada foi carregado em " + EscapeControls(load_->Database().Name()) +
                    ": a verificação encontrou erros (--partial carrega as linhas sem erro)");
    }
    return status;
  }

 private:
  // This owns the load, while carga.Alimentacao holds only a raw pointer to it. The companion must
  // therefore live as long as the check feeds that pointer.
  std::unique_ptr<load::Carregamento> load_;
};

#endif

class LoadCommand final : public CheckCommandBase {
 public:
  LoadCommand()
      : CheckCommandBase({.name = "load",
                          .description = "Verifica a pasta como check e a carrega num banco de dados.",
                          .options = kOptions,
                          .positionals = {.required = 1,
                                          .maximum = 1,
                                          .missingMessage = texts::kFaltaPasta,
                                          .name = "PASTA"}},
                         /*singleFile=*/false) {}

  // The check runs as in `check`, and a load::ELoadError from the check or from Conclude is
  // reported and ends with kExitEnded. A build without the load refuses every run as a usage
  // error, after the arguments have parsed.
  int Run(const ParsedArgs& parsed) const override {
#ifdef VALIDADOR_HAS_LOAD
    try {
      return CheckCommandBase::Run(parsed);
    } catch (const load::ELoadError& error) {
      ReportError(error);
      return kExitEnded;
    }
#else
    (void)parsed;
    throw UsageError("esta versão do programa não carrega bancos de dados");
#endif
  }

 protected:
  // This runs before the check, so a bad --db, or a PostgreSQL target in a build without
  // PostgreSQL, is refused before any file is read.
  std::unique_ptr<CheckCompanion> Companion(const ParsedArgs& parsed, Carga& carga) const override {
#ifdef VALIDADOR_HAS_LOAD
    const std::string target = parsed.Value(kDbOption.name).value_or("");
    if (target.empty()) throw UsageError("--db não pode ser vazio");
    if (load::IsPostgresTarget(target) && !load::PostgresAvailable()) {
      throw UsageError("esta versão do programa não carrega em PostgreSQL; use um arquivo SQLite em --db");
    }
    // The case and the bank are turned from CP1252 into UTF-8 for the database, and the folder is
    // made absolute.
    load::PedidoDeCarga pedido;
    pedido.caso = Cp1252ToUtf8(carga.edtNrCaso);
    pedido.banco = Cp1252ToUtf8(carga.edtNrBanco);
    pedido.pasta = platform::AbsolutePath(carga.dlb1);
    pedido.parcial = parsed.Flag(kPartialOption.name);
    pedido.substitui = parsed.Flag(kReplaceOption.name);
    if (pedido.parcial) {
      // Every fault is weighed, whatever a listing keeps; without --errors its rows wait in
      // the temporary folder, not in memory.
      carga.ListagemPedida = 0;
      if (!carga.ListagemEmDisco) {
        const std::string temporary = std::filesystem::temp_directory_path().string();
        // The system's temporary folder is used for both paths of the listing. A listing already
        // set on disk, for example by --errors, is kept.
        carga.ListagemEmDisco = Carga::ListingOnDisk{ListingFormat::Csv, temporary, temporary};
      }
    } else if (carga.ListagemPedida) {
      // Without --partial, any listing request is cleared as well, so both branches leave
      // ListagemPedida at 0.
      carga.ListagemPedida = 0;
    }
    // The database is opened here, before the check. If opening it throws, the command ends before
    // anything is checked.
    auto load = std::make_unique<load::Carregamento>(load::OpenLoadDatabase(target), std::move(pedido));
    // The pointer is taken before the move. It stays valid because moving the unique_ptr does not
    // move the object it owns.
    carga.Alimentacao = load.get();
    return std::make_unique<LoadCompanion>(std::move(load));
#else
    (void)parsed;
    (void)carga;
    // Never reached, because Run throws first in this build.
    return nullptr;
#endif
  }
};

}  // namespace

// Each call makes a new command.
std::unique_ptr<Command> MakeLoadCommand() { return std::make_unique<LoadCommand>(); }

}  // namespace validador::cli
