// "Carregar": the chosen folder checked as "Abre Arquivos" checks it, and loaded into a
// database from the same read, on the worker thread with the progress and "Interromper".

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Cp1252.h"
#include "platform/FileSystem.h"
#include "qttexts/QtTexts.h"
#include "ui/MessageBoxes.h"
#include "ui/TfrmCarga.h"
#ifdef VALIDADOR_HAS_LOAD
#include "load/Carregamento.h"
#include "load/LoadDatabase.h"
#endif

namespace validador::ui {

#ifdef VALIDADOR_HAS_LOAD
namespace {

std::string Counted(std::int64_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// The load's end as the log tells it (UTF-8): where the rows went, how many per table.
std::vector<std::string> LoadLines(const load::CargaConcluida& done) {
  std::vector<std::string> lines{(done.parcial ? "Carga parcial " : "Carga ") + std::to_string(done.id) +
                                 " gravada em " + done.banco + ":"};
  for (std::size_t i = 0; i < load::kRecordTypes; ++i) {
    lines.push_back("    " + load::RecordTables()[i].name + ": " +
                    Counted(done.linhas[i], "linha", "linhas"));
  }
  if (done.parcial) lines.push_back("    erros_carga: " + Counted(done.erros, "erro", "erros"));
  for (const load::EarlierLoad& earlier : done.substituidas) {
    lines.push_back("    substituiu a carga " + std::to_string(earlier.id) + " de " + earlier.inicio);
  }
  return lines;
}

// The window's listing settings, put back however the load ends.
class ListingKept {
 public:
  explicit ListingKept(Carga& carga) : carga_(carga), asked_(carga.ListagemPedida) {}
  ~ListingKept() {
    carga_.ListagemPedida = asked_;
    carga_.Alimentacao = nullptr;
  }
  ListingKept(const ListingKept&) = delete;
  ListingKept& operator=(const ListingKept&) = delete;

 private:
  Carga& carga_;
  std::optional<std::int64_t> asked_;
};

}  // namespace
#endif

void TfrmCarga::btnCarregarClick() {
#ifdef VALIDADOR_HAS_LOAD
  RunCommand(btnCarregar, Kind::Check, [this] {
    if (!InputsFitTheCodePage()) return;
    const std::optional<CarregarChoice> choice = askCarregar_(this, edtNrCaso->text());
    if (!choice) return;
    OfferTheStop();
    CarregaNaBase(*choice);
  });
#endif
}

void TfrmCarga::CarregaNaBase(const CarregarChoice& choice) {
#ifdef VALIDADOR_HAS_LOAD
  load::PedidoDeCarga pedido{Cp1252ToUtf8(carga_.edtNrCaso), Cp1252ToUtf8(carga_.edtNrBanco),
                             platform::AbsolutePath(carga_.dlb1), choice.partial, choice.replace};
  const std::string target = choice.target.toStdString();
  std::string loadError;
  RunOnEngine([&] {
    const ListingKept kept(carga_);
    // Every fault is weighed for a partial load, whatever the listing keeps.
    if (choice.partial) carga_.ListagemPedida = 0;
    try {
      load::Carregamento load(load::OpenLoadDatabase(target), pedido);
      carga_.Alimentacao = &load;
      const ComandoResultado result = carga_.AbreArquivos();
      carga_.Alimentacao = nullptr;
      if (result != ComandoResultado::Concluido) return result;
      const bool passed = !carga_.Log.HasErrorLine() && carga_.Verificacao.has_value();
      const std::string algorithm = carga_.Verificacao ? carga_.Verificacao->algoritmo : carga_.cbHashText;
      const std::optional<load::CargaConcluida> done =
          load.Conclui(passed, algorithm, carga_.DigestoDoManifesto());
      if (done) {
        for (const std::string& line : LoadLines(*done)) carga_.EscreveLog(Utf8ToCp1252(line), false);
      } else {
        carga_.EscreveLog(Utf8ToCp1252("Nada foi carregado em " + load.Database().Name() +
                                       ": a verificação encontrou erros."),
                          true);
      }
      return result;
    } catch (const load::ELoadError& error) {
      loadError = error.what();
      carga_.EscreveLog(Utf8ToCp1252("Nada foi carregado: " + loadError), true);
      return ComandoResultado::Concluido;
    }
  });
  if (!loadError.empty()) ShowCommandError(this, QString::fromStdString(loadError));
#else
  (void)choice;
#endif
}

}  // namespace validador::ui
