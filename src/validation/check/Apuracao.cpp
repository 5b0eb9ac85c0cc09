/*
 * Tallies file verdicts into an Apuracao and writes it as a Windows-1252 line.
 */
#include "validation/check/Apuracao.h"

#include "base/Cp1252.h"

namespace validador {
namespace {

std::string Counted(int count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

Apuracao ApuraVeredictos(const std::vector<FileVerdict>& verdicts, int arquivos) {
  Apuracao apuracao;
  apuracao.arquivos = arquivos;
  for (const FileVerdict& verdict : verdicts) {
    // Verdicts kept out of the log are not counted, so they fall into NaoVerificados.
    if (!verdict.inLog) continue;
    ++(verdict.Passed() ? apuracao.semErro : apuracao.comErro);
  }
  return apuracao;
}

std::string TextoDaApuracao(const Apuracao& apuracao) {
  std::string text = Counted(apuracao.arquivos, "arquivo", "arquivos") + ": " +
                     std::to_string(apuracao.semErro) + " sem erro, " + std::to_string(apuracao.comErro) +
                     " com erro";
  // Example: 8 files with 6 passed and 1 failed adds ", 1 não verificado".
  if (apuracao.NaoVerificados() > 0) {
    text += ", " + Counted(apuracao.NaoVerificados(), "não verificado", "não verificados");
  }
  // The literals are UTF-8 and contain "não", so the text is converted before it is returned.
  return Utf8ToCp1252(text);
}

}  // namespace validador
