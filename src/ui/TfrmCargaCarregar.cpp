// "Carregar": the chosen folder checked as "Abre Arquivos" checks it, and loaded into a
// database from the same read, on the worker thread with the progress and "Interromper".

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
#include "load/ConclusaoDaCarga.h"
#include "load/LoadDatabase.h"
#endif

namespace validador::ui {

#ifdef VALIDADOR_HAS_LOAD
namespace {

// The load's end as the log tells it (UTF-8): where the rows went, how many per table.
std::vector<std::string> LoadLines(const load::CargaConcluida& done) {
  load::RelatoDaCarga relato = load::RelataCarga(done, done.banco);
  relato.titulo[0] = 'C';
  std::vector<std::string> lines{relato.titulo};
  for (const std::string& line : relato.linhas) lines.push_back("    " + line);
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
      const std::optional<load::CargaConcluida> done = load::ConcluiCarga(load, carga_);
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
