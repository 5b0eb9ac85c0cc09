/*
 * Builds the catalogue's texts from UTF-8 literals. Fixed texts are converted to Windows-1252
 * once, on the first call, and kept. Texts built around a name are assembled on every call. Some
 * convert the whole result, name included, while others join a table name unconverted between
 * converted pieces. A few command-line texts stay in UTF-8. Any character Windows-1252 lacks
 * becomes '?'.
 */
#include "base/Mensagens.h"

#include "base/Cp1252.h"

namespace validador::texts {

// Each Name() keeps its text in a function-local static, so Utf8ToCp1252 runs only on the first
// call, and the returned reference stays valid for the rest of the program.
#define VALIDADOR_TEXT(Name, utf8)                      \
  const std::string& Name() {                           \
    static const std::string text = Utf8ToCp1252(utf8); \
    return text;                                        \
  }

// The std::string on the left makes the whole argument a std::string, so the 80 asterisks can be
// joined with + before the one-time conversion.
VALIDADOR_TEXT(ErrorBanner, "ERRO!" + std::string(80, '*'))
VALIDADOR_TEXT(AsteriskLine, std::string(87, '*'))
VALIDADOR_TEXT(ClosingLine, "****              Fim da Verificação              ****")

VALIDADOR_TEXT(HeaderFieldCount, "N.º de campos no arquivo diferente da Tabela")
VALIDADOR_TEXT(HeaderWrongCase, "O número de referência da tabela I está incorreto")
VALIDADOR_TEXT(HeaderWrongBank, "O nº do banco difere do informado: linha 1     I_identifica_dados")

VALIDADOR_TEXT(CountNotVerifiedBefore, "O arquivo: ")
VALIDADOR_TEXT(CountNotVerifiedAfter, " não teve o nº de linhas verificado")
VALIDADOR_TEXT(CountDiffersMiddle, ". O nº de linhas do arquivo difere do ")
VALIDADOR_TEXT(CountDiffersEnd, "arquivo I_identifica_dados")
VALIDADOR_TEXT(FieldCountDiffers, "N.º de campos no arquivo diferente dos campos da ")
VALIDADOR_TEXT(LinePrefix, "; linha:")

VALIDADOR_TEXT(FileMissingAfter, " não existe na pasta selecionada!")
VALIDADOR_TEXT(WrongLetter, "O conteúdo do do arquivo não corresponde ao especificado no layout; linha: ")
VALIDADOR_TEXT(EmptyFile, "Arquivo Vazio: ")
VALIDADOR_TEXT(WrongBank, "O nº do banco no arquivo difere do informado; linha: ")
VALIDADOR_TEXT(SuccessBefore, "Carga efetuada com sucesso: ")
VALIDADOR_TEXT(SuccessRecords, ", N.º de Registros: ")

VALIDADOR_TEXT(NoStandardName, "O arquivo selecionado não possui um nome padrão!")
VALIDADOR_TEXT(FillCase, "Preencha o n.º do caso!")
VALIDADOR_TEXT(FillBank, "Preencha o n.º do banco!")
VALIDADOR_TEXT(InvalidAlgorithm,
               "Método hash inválido! Escolha um dos algoritmos da lista: haval, md4, md5, "
               "ripemd128, ripemd160, sha1, sha256, sha384, sha512 ou tiger.")
VALIDADOR_TEXT(CannotReadFile, "Impossível ler o arquivo")
VALIDADOR_TEXT(LooksUtf8, "O arquivo parece estar codificado em UTF-8; o layout pede Windows-1252")
VALIDADOR_TEXT(CheckInterrupted, "Verificação interrompida pelo usuário")
VALIDADOR_TEXT(HashBoxPrompt, "Método hash...")
VALIDADOR_TEXT(FileChanged, "Arquivo alterado durante a verificação")
VALIDADOR_TEXT(NadaAConferir,
               "Nada a conferir: o HASHV.txt não tem nenhum hash e a pasta não tem nenhum arquivo da entrega")

#undef VALIDADOR_TEXT

std::string FileMissing(std::string_view tabela) {
  // tabela is joined as given, not converted, so its bytes must already be in Windows-1252; only
  // the fixed suffix comes from the catalogue.
  return "Arquivo: " + std::string(tabela) + FileMissingAfter();
}

std::string FileIsFolder(std::string_view tabela) {
  // This literal is not cached like the macro's texts: it is converted again on every call.
  return "Arquivo: " + std::string(tabela) + Utf8ToCp1252(" é uma pasta, não um arquivo!");
}

std::string FileEmpty(std::string_view tabela) { return EmptyFile() + std::string(tabela); }

// Only the two fixed pieces are converted; tabela sits between them as given.
std::string CountNotVerified(std::string_view tabela) {
  return CountNotVerifiedBefore() + std::string(tabela) + CountNotVerifiedAfter();
}

std::string CountDiffers(std::string_view tabela) {
  return "Arquivo: " + std::string(tabela) + CountDiffersMiddle() + CountDiffersEnd();
}

std::string FileChangedIn(std::string_view tabela) { return FileChanged() + ": " + std::string(tabela); }

namespace {

std::string LineOfManifest(std::size_t line) { return "linha " + std::to_string(line + 1) + " do HASHV.txt"; }

}  // namespace

// The name is converted together with the fixed word, so a name with a character Windows-1252
// lacks shows '?' in its place.
std::string ConfereOk(const std::string& name) { return Utf8ToCp1252("OK " + name); }
std::string ConfereAlterado(const std::string& name) { return Utf8ToCp1252("ALTERADO " + name); }
std::string ConfereSemHash(const std::string& name) { return Utf8ToCp1252("SEM HASH " + name); }

std::string ConfereOkSemConfirmacao(const std::string& name) {
  return Utf8ToCp1252("OK " + name + " (HASHV.txt não confirmado)");
}

// Both texts end in a space because the summary's own text follows directly after them.
std::string ManifestoNaoConfirmado(bool digestGiven) {
  return Utf8ToCp1252(digestGiven ? "HASHV.txt não confirmado (difere do hash do relatório). "
                                  : "HASHV.txt não confirmado (sem o hash do relatório). ");
}

std::string ConfereTrocadoDe(const std::string& name, const std::string& standardName) {
  return Utf8ToCp1252("TROCADO " + name + " (conteúdo de " + standardName + ")");
}

// The line number is zero-based and becomes one-based through LineOfManifest.
std::string ConfereTrocadoDaLinha(const std::string& name, std::size_t line) {
  return Utf8ToCp1252("TROCADO " + name + " (conteúdo da " + LineOfManifest(line) + ")");
}

std::string ConfereAusente(const std::string& standardName) {
  return Utf8ToCp1252("AUSENTE " + standardName);
}

std::string ConfereAusenteLinha(std::size_t line) {
  return Utf8ToCp1252("AUSENTE (" + LineOfManifest(line) + ")");
}

std::string AlgoritmoNaoIdentificado(const std::string& alternatives, std::size_t lineLength) {
  return Utf8ToCp1252("Algoritmo não identificado: nenhum arquivo confere com o HASHV.txt em " +
                      alternatives + " (hashes de " + std::to_string(lineLength) + " caracteres)");
}

std::string ResumoDaConferencia(const std::string& algorithm, int ok, int altered, int swapped, int missing,
                                int extra) {
  // The explicit std::string gives both branches of the conditional the same type, so the result
  // can be joined with +. An empty algorithm therefore prints "algoritmo não identificado".
  return Utf8ToCp1252("Conferência (" +
                      (algorithm.empty() ? std::string("algoritmo não identificado") : algorithm) +
                      "): " + std::to_string(ok) + " OK, " + std::to_string(altered) + " ALTERADO, " +
                      std::to_string(swapped) + " TROCADO, " + std::to_string(missing) + " AUSENTE, " +
                      std::to_string(extra) + " SEM HASH");
}

// Unlike LineOfManifest, this takes line as given, with no +1, so the caller passes the line
// already counted from one.
std::string LinhaDoManifestoErrada(const std::string& manifestName, std::uint64_t line,
                                   const std::string& what) {
  return Utf8ToCp1252(manifestName + ", linha " + std::to_string(line) + ": " + what);
}

// Nothing here is converted, so the result stays UTF-8.
std::string NaoEHashLongo(std::size_t longest) {
  return "não é um hash (mais de " + std::to_string(longest) + " caracteres)";
}

std::string AlgoritmoNaoCabe(const std::string& algorithm, std::size_t digestLength, std::size_t lineLength) {
  return Utf8ToCp1252("o algoritmo " + algorithm + " dá hashes de " + std::to_string(digestLength) +
                      " caracteres, e as linhas do HASHV.txt têm " + std::to_string(lineLength));
}

// Command-line text: stays UTF-8, with no conversion.
std::string AlgoritmoDesconhecido(const std::string& name) { return "algoritmo desconhecido: " + name; }

std::string AlgoritmoDesconhecidoEntre(const std::string& name, const std::string& valid) {
  return AlgoritmoDesconhecido(name) + " (válidos: " + valid + ")";
}

}  // namespace validador::texts

namespace validador {

// tabela is joined unconverted; only the sentence after it is converted. Exactly 1 byte picks the
// singular wording, and any other count, 0 included, picks the plural. For example, 12 gives "12
// bytes depois do caractere de fim de texto (Ctrl-Z) não foram verificados".
std::string TextoAposFim(std::string_view tabela, std::uint64_t bytes) {
  // The count is formatted before the check, although only the plural branch uses it.
  const std::string count = std::to_string(bytes);
  return "Arquivo: " + std::string(tabela) + ": " +
         Utf8ToCp1252(bytes == 1
                          ? "1 byte depois do caractere de fim de texto (Ctrl-Z) não foi verificado"
                          : count +
                                " bytes depois do caractere de fim de texto (Ctrl-Z) não foram verificados");
}

}  // namespace validador
