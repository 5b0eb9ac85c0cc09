/*
 * Writes the manifest of the last check that ran to its end, one digest a line from Memo2, into a
 * folder and returns the manifest's own digest. Carga's entry points each build a short-lived
 * Resultado around the same Carga, which reads Verificacao, MotivoSemVerificacao, dlb1 and Memo2
 * from it and sets PastaSelecionada. Without a completed check (Verificacao empty) nothing is
 * written and the stored reason comes back instead. The longer-manifest queries report when the
 * folder's existing manifest has more lines than the list about to be written.
 */
#include "validation/check/Resultado.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "hash/Calchash.h"
#include "platform/ReplaceFile.h"
#include "validation/check/CheckInputs.h"
#include "validation/manifest/ManifestLines.h"
#include "validation/manifest/Manifesto.h"

namespace validador {

// The manifest replaces the old one whole or not at all; its digest is taken from the
// bytes just written, which are the file's, with the algorithm the listed digests were
// made with.
std::string Resultado::GravaManifesto(const std::string& manifestPath) {
  const std::string content = carga_.ConteudoDoManifesto();
  platform::ReplaceFileContents(manifestPath, content);
  return carga_.DigestoDoManifesto();
}

// Targets the folder dlb1 names, yet still writes only after a completed check, since
// ManifestoNaPasta tests Verificacao too.
ManifestoGravado Resultado::GeraManifesto() { return ManifestoNaPasta(carga_.dlb1); }

ManifestoGravado Resultado::GeraManifestoDaVerificacao() {
  if (!carga_.Verificacao) return {std::nullopt, carga_.MotivoSemVerificacao};
  return ManifestoNaPasta(carga_.Verificacao->pasta);
}

ManifestoGravado Resultado::ManifestoNaPasta(const std::string& folder) {
  // No file is touched here: the digest slot stays empty and MotivoSemVerificacao tells why.
  if (!carga_.Verificacao) return {std::nullopt, carga_.MotivoSemVerificacao};
  const std::string manifest = FindManifest(folder).path;
  RecusaManifestoNoLugarDeEntrada(manifest, carga_);
  // The folder is set and announced as the selected one before the file is replaced.
  carga_.PastaSelecionada = folder;
  carga_.AnnounceState();
  // On success the reason slot carries NadaVerificado beside the digest.
  return {GravaManifesto(manifest), SemVerificacao::NadaVerificado};
}

namespace {

std::optional<ManifestoMaisLongo> LongerManifestIn(const std::string& folder, std::size_t newLines) {
  ManifestoMaisLongo longer;
  longer.path = FindManifest(folder).path;
  longer.newLines = static_cast<std::int64_t>(newLines);
  const std::optional<std::int64_t> oldLines = ContaLinhasDoManifesto(longer.path);
  // Only a strictly longer old manifest counts: 9 old lines against 8 new gives a result, 8
  // against 8 gives none, and so does a manifest whose lines yield no count.
  if (!oldLines || *oldLines <= longer.newLines) return std::nullopt;
  longer.oldLines = *oldLines;
  return longer;
}

}  // namespace

std::optional<ManifestoMaisLongo> Carga::ManifestoMaisLongoNaPasta() const {
  return LongerManifestIn(dlb1, Memo2.size());
}

std::optional<ManifestoMaisLongo> Carga::ManifestoMaisLongoDaVerificacao() const {
  // With no completed check there is no folder to compare against.
  if (!Verificacao) return std::nullopt;
  return LongerManifestIn(Verificacao->pasta, Memo2.size());
}

ManifestoGravado Carga::GeraManifesto() { return Resultado(*this).GeraManifesto(); }

ManifestoGravado Carga::GeraManifestoDaVerificacao() { return Resultado(*this).GeraManifestoDaVerificacao(); }

// One digest a line, each ended by CR LF.
std::string Carga::ConteudoDoManifesto() const {
  // Two digests a and b give "a\r\nb\r\n"; an empty Memo2 gives an empty string.
  std::string content;
  for (const std::string& digest : Memo2) {
    content += digest;
    content += "\r\n";
  }
  return content;
}

std::string Carga::DigestoDoManifesto() const {
  // Falls back to the algorithm box cbHashText only when no check completed.
  const std::string& algorithm = Verificacao ? Verificacao->algoritmo : cbHashText;
  return DigestOfBytes(ConteudoDoManifesto(), algorithm);
}

std::string Carga::GravaManifesto(const std::string& manifestPath) {
  return Resultado(*this).GravaManifesto(manifestPath);
}

}  // namespace validador
