// "Limpa Tela", the stop of a running command, and the commands' entry points (each
// command is a class of its own).

#include <functional>
#include <string>

#include "validation/check/AbreArquivo.h"
#include "validation/check/AbreArquivos.h"
#include "validation/check/Carga.h"
#include "validation/listing/ListingSpool.h"
#include "base/Mensagens.h"

namespace validador {

void Carga::LimpaTela() {
  Recusa.clear();
  Verificacao.reset();
  MotivoSemVerificacao = SemVerificacao::NadaVerificado;
  FEdit.clear();
  lblTotReg = "0";
  lblTotRegVisible = false;
  Log.Clear();
  Listagem = ErrorListing(ListagemPedida.value_or(ErrorListing::kDefaultMaxErrors));
  if (ListagemPedida && ListagemEmDisco) {
    Listagem.SpoolTo(std::make_shared<ListingSpool>(ListagemEmDisco->format, ListagemEmDisco->folder,
                                                    ListagemEmDisco->path, *ListagemPedida));
  }
  Veredictos.clear();
  hooks_->LogCleared();
  Memo2.clear();
  for (auto& box : Edit) box.clear();
  GaugePos = 0;
  NumCaso.clear();
  NumBanco.clear();
  NomeAnalista.clear();
  EmailContato.clear();
  TelContato.clear();
  AnnounceState();
}

// Runs the check; a stop the user asked for ends it with a line that says so, in place
// of what the check had still to write. Either way, and when an error ends it, there is
// no check to report and the gauge is emptied.
ComandoResultado Carga::UntilStopped(const std::function<void()>& check) {
  try {
    check();
    return ComandoResultado::Concluido;
  } catch (const CheckInterrupted&) {
    EscreveLog(texts::CheckInterrupted(), true);
    SemConclusao(SemVerificacao::Interrompida);
    return ComandoResultado::Interrompido;
  } catch (...) {
    SemConclusao(SemVerificacao::EncerradaPorErro);
    throw;
  }
}

// The algorithm first, then the case number (when the command needs it), then the bank
// number: a notice about the first that is missing or names nothing.
std::optional<ComandoResultado> Carga::EntradasRecusadas(bool caseRequired) {
  if (!AlgoritmoValido()) {
    hooks_->InputNotice(texts::InvalidAlgorithm(), Entrada::Algoritmo);
    return ComandoResultado::AlgoritmoInvalido;
  }
  if (caseRequired && edtNrCaso.empty()) {
    hooks_->InputNotice(texts::FillCase(), Entrada::Caso);
    return ComandoResultado::FaltaCaso;
  }
  if (edtNrBanco.empty()) {
    hooks_->InputNotice(texts::FillBank(), Entrada::Banco);
    return ComandoResultado::FaltaBanco;
  }
  return std::nullopt;
}

ComandoResultado Carga::AbreArquivos() { return validador::AbreArquivos(*this).Executa(); }

ComandoResultado Carga::AbreArquivo() { return validador::AbreArquivo(*this).Executa(); }

}  // namespace validador
