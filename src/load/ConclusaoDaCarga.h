#pragma once
// The end of a load as every shell tells it: the check's outcome handed to the load, and
// the lines that say where the rows went.

#include <optional>
#include <string>
#include <vector>

#include "load/Carregamento.h"
#include "validation/check/Carga.h"

namespace validador::load {

// Hands the finished check to the load: it passed when it ran to its end with no line in
// the error style. Commits or undoes as Carregamento::Conclui does, with the algorithm the
// digests were made with and the manifest's digest.
std::optional<CargaConcluida> ConcluiCarga(Carregamento& load, const Carga& carga);

// "carga N gravada em BANCO:" ("carga parcial …" for a partial load), then one line per
// table with its rows, the faults of a partial load and every load replaced. `databaseName`
// as the shell shows it.
struct RelatoDaCarga {
  std::string titulo;
  std::vector<std::string> linhas;
};
RelatoDaCarga RelataCarga(const CargaConcluida& done, const std::string& databaseName);

}  // namespace validador::load
