/*
 * Turns a finished check into the load's commit or undo, and the committed load into the lines a
 * shell prints. ConcluiCarga decides whether the check passed and hands that to
 * Carregamento::Conclui, and RelataCarga formats the CargaConcluida that Conclui returns.
 */
#include "load/ConclusaoDaCarga.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "load/LoadDatabase.h"
#include "load/LoadTables.h"

namespace validador::load {
namespace {

// The count sets the word form: 1 gives "1 linha", while 0 and 2 give "0 linhas" and "2 linhas".
std::string Counted(std::int64_t count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

}  // namespace

std::optional<CargaConcluida> ConcluiCarga(Carregamento& load, const Carga& carga) {
  // An empty Verificacao counts as not passed, even when the log holds no error line.
  const bool passed = !carga.Log.HasErrorLine() && carga.Verificacao.has_value();
  // Without a Verificacao the algorithm falls back to cbHashText, so the load still records one.
  const std::string algorithm = carga.Verificacao ? carga.Verificacao->algoritmo : carga.cbHashText;
  return load.Conclui(passed, algorithm, carga.DigestoDoManifesto());
}

RelatoDaCarga RelataCarga(const CargaConcluida& done, const std::string& databaseName) {
  RelatoDaCarga relato;
  relato.titulo = (done.parcial ? "carga parcial " : "carga ") + std::to_string(done.id) + " gravada em " +
                  databaseName + ":";
  // One line per record table, in RecordTables order, which is also the order of done.linhas.
  for (std::size_t i = 0; i < kRecordTypes; ++i) {
    relato.linhas.push_back(RecordTables()[i].name + ": " + Counted(done.linhas[i], "linha", "linhas"));
  }
  // The faults count is shown only for a partial load.
  if (done.parcial) relato.linhas.push_back("erros_carga: " + Counted(done.erros, "erro", "erros"));
  for (const EarlierLoad& earlier : done.substituidas) {
    relato.linhas.push_back("substituiu a carga " + std::to_string(earlier.id) + " de " + earlier.inicio);
  }
  return relato;
}

}  // namespace validador::load
