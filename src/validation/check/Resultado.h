#pragma once
// The engine's part of "Resultado": the digest list of the last check that ran to its end
// written to HASHV.txt, and the manifest's own digest for the report, both with the
// algorithm of that check.

#include <string>

#include "validation/check/Carga.h"

namespace validador {

class Resultado {
 public:
  explicit Resultado(Carga& carga) : carga_(carga) {}
  // See Carga::GeraManifesto, Carga::GeraManifestoDaVerificacao, Carga::GravaManifesto.
  ManifestoGravado GeraManifesto();
  ManifestoGravado GeraManifestoDaVerificacao();
  std::string GravaManifesto(const std::string& manifestPath);

 private:
  ManifestoGravado ManifestoNaPasta(const std::string& folder);

  Carga& carga_;
};

}  // namespace validador
