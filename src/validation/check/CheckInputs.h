#pragma once
// What a check reads, so that none of its outputs (the error listing, the report, the
// manifest, a saved log) takes the place of a file it checks: compared by identity, the
// same file however it is named (links followed, hard links, other letter cases).

#include <optional>
#include <string>
#include <vector>

namespace validador {

class Carga;

struct CheckInputs {
  std::vector<std::string> files;      // the standard files (in any letter case) and the chosen file
  std::vector<std::string> manifests;  // the folders' HASHV.txt, in any letter case
};

// The inputs of a check of `folders` (the chosen folder and, for "Abre Arquivo", the chosen
// file's) and of the files named on their own (the chosen file).
CheckInputs EntradasDaVerificacao(const std::vector<std::string>& folders,
                                  const std::vector<std::string>& files);

// The inputs of `carga` as the window stands: those of the chosen folder (which the next
// check reads) and of the last check that ran to its end (its folder's, and the files its
// verdicts name).
CheckInputs EntradasDaCarga(const Carga& carga);

// The path among `inputs` that is the same file as `output` (same volume and identity,
// links followed), or nullopt: none is, or nothing is at `output` yet.
std::optional<std::string> EntradaNoLugarDe(const std::string& output,
                                            const std::vector<std::string>& inputs);

// The same for a check's data files and manifests alike.
std::optional<std::string> EntradaNoLugarDe(const std::string& output, const CheckInputs& inputs);

// Throws EInOutError naming the data file of the last check of `carga` (see
// EntradasDaCarga) that the manifest at `manifest` is, by identity: "O HASHV.txt não pode
// substituir um arquivo da entrega".
void RecusaManifestoNoLugarDeEntrada(const std::string& manifest, const Carga& carga);

}  // namespace validador
