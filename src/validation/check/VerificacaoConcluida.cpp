/*
 * Maps each reason why no completed check exists to the Portuguese notice shown in place of a
 * manifest or report.
 */
#include "validation/check/VerificacaoConcluida.h"

#include "base/Cp1252.h"

namespace validador {

std::string TextoSemVerificacao(SemVerificacao motivo) {
  // Starts as an empty string, so a value outside the listed cases yields an empty notice rather
  // than an unset pointer.
  const char* text = "";
  switch (motivo) {
    case SemVerificacao::NadaVerificado:
      text =
          "Nenhuma verificação concluída: não há manifesto a gravar.\n"
          "Use \"Abre Arquivos\" ou \"Abre Arquivo\" e deixe a verificação chegar ao fim.";
      break;
    case SemVerificacao::NenhumArquivoEscolhido:
      text = "Nenhum arquivo foi escolhido em \"Abre Arquivo\": não há manifesto a gravar.";
      break;
    case SemVerificacao::SemNomePadrao:
      text =
          "O arquivo escolhido não possui um nome padrão e não foi verificado: "
          "não há manifesto a gravar.\n"
          "Escolha um dos arquivos da entrega (I_IDENTIFICA_DADOS.txt, A_CADASTRO_AGENCIAS.txt, …).";
      break;
    case SemVerificacao::Interrompida:
      text =
          "A última verificação foi interrompida: não há manifesto a gravar.\n"
          "Verifique de novo e deixe a verificação chegar ao fim.";
      break;
    case SemVerificacao::EncerradaPorErro:
      text =
          "A última verificação foi encerrada por um erro: não há manifesto a gravar.\n"
          "Corrija a causa do erro e verifique de novo.";
      break;
    case SemVerificacao::NenhumArquivoPadrao:
      // The only reason whose notice names the report as well as the manifest, since here the
      // check did reach its end.
      text =
          "A pasta verificada não tem nenhum arquivo da entrega: "
          "não há manifesto nem relatório a gerar.";
      break;
  }
  // The literals are held as UTF-8; the conversion gives the Windows-1252 text the header
  // declares.
  return Utf8ToCp1252(text);
}

}  // namespace validador
