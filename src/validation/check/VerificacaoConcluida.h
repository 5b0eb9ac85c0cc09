#pragma once
// The check that ran to its end, as "Resultado" reports it whatever the window's boxes say
// afterwards; and, when there is none, why.

#include <string>

#include "validation/check/Apuracao.h"

namespace validador {

struct VerificacaoConcluida {
  std::string pasta;      // the folder it read (for one chosen file, that file's folder)
  std::string numCaso;    // its identification file's case number when it read one, else the typed one
  std::string algoritmo;  // the algorithm its digests were made with
  Apuracao apuracao;
};

// Why "Resultado" has no check to report.
enum class SemVerificacao {
  NadaVerificado,          // no open command since the start, "Limpa Tela" or "Confere Hash"
  NenhumArquivoEscolhido,  // "Abre Arquivo" was cancelled
  SemNomePadrao,           // the chosen file has no standard name: nothing was checked
  Interrompida,            // the user stopped the last check
  EncerradaPorErro,        // an error ended the last check
  NenhumArquivoPadrao,     // the check ran to its end but found none of the delivery's files
};

// The notice saying why there is no manifest or report (Windows-1252).
std::string TextoSemVerificacao(SemVerificacao motivo);

}  // namespace validador
