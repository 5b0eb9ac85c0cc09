/*
 * Runs the folder check. It clears the screen, applies the default algorithm and stops if the
 * inputs are refused, with the case number required. Otherwise it runs ProcessaArquivos between
 * the folder-check hooks and concludes only a completed run.
 */
#include "validation/check/AbreArquivos.h"

#include "hash/Calchash.h"
#include "base/Mensagens.h"

namespace validador {

ComandoResultado AbreArquivos::Executa() {
  carga_.LimpaTela();
  carga_.AplicaAlgoritmoPadrao();
  if (const std::optional<ComandoResultado> refused = carga_.EntradasRecusadas(/*caseRequired=*/true))
    return *refused;
  carga_.hooks_->FolderCheckStarted();
  const ComandoResultado result = carga_.UntilStopped([this] { carga_.ProcessaArquivos(); });
  carga_.AppendClosingLine();
  if (result == ComandoResultado::Concluido) {
    // The tally expects one file per entry of kProcessingOrder.
    carga_.ConcluiVerificacao(carga_.PastaSelecionada, static_cast<int>(kProcessingOrder.size()));
  }
  carga_.hooks_->FolderCheckFinished();
  return result;
}

}  // namespace validador
