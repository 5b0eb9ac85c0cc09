#include "validation/check/Resultado.h"

#include "hash/Calchash.h"
#include "platform/ReplaceFile.h"
#include "validation/check/CheckInputs.h"
#include "validation/manifest/Manifesto.h"

namespace validador {

// The manifest replaces the old one whole or not at all; its digest is taken from the
// bytes just written, which are the file's, with the algorithm the listed digests were
// made with.
std::string Resultado::GravaManifesto(const std::string& manifestPath) {
  std::string content;
  for (const std::string& digest : carga_.Memo2) {
    content += digest;
    content += "\r\n";
  }
  platform::ReplaceFileContents(manifestPath, content);
  const std::string& algorithm =
      carga_.Verificacao ? carga_.Verificacao->algoritmo : carga_.cbHashText;
  return DigestOfBytes(content, algorithm);
}

ManifestoGravado Resultado::GeraManifesto() { return ManifestoNaPasta(carga_.dlb1); }

ManifestoGravado Resultado::GeraManifestoDaVerificacao() {
  if (!carga_.Verificacao) return {std::nullopt, carga_.MotivoSemVerificacao};
  return ManifestoNaPasta(carga_.Verificacao->pasta);
}

ManifestoGravado Resultado::ManifestoNaPasta(const std::string& folder) {
  if (!carga_.Verificacao) return {std::nullopt, carga_.MotivoSemVerificacao};
  const std::string manifest = FindManifest(folder).path;
  RecusaManifestoNoLugarDeEntrada(manifest, carga_);
  carga_.PastaSelecionada = folder;
  carga_.AnnounceState();
  return {GravaManifesto(manifest), SemVerificacao::NadaVerificado};
}

ManifestoGravado Carga::GeraManifesto() { return Resultado(*this).GeraManifesto(); }

ManifestoGravado Carga::GeraManifestoDaVerificacao() {
  return Resultado(*this).GeraManifestoDaVerificacao();
}

std::string Carga::GravaManifesto(const std::string& manifestPath) {
  return Resultado(*this).GravaManifesto(manifestPath);
}

}  // namespace validador
