/*
 * Gathers the paths a check reads, meaning each folder's standard files and HASHV.txt with every
 * letter-case variant plus files named on their own, and compares an output path with them by
 * device and identity. A path then counts as an input whatever name reaches it. EntradasDaCarga
 * takes the chosen folder and the last finished check's folder and verdict paths;
 * RecusaManifestoNoLugarDeEntrada throws when the manifest to be written is one of those data
 * files.
 */
#include "validation/check/CheckInputs.h"

#include <optional>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "platform/FileSystem.h"
#include "validation/check/Carga.h"
#include "validation/delivery/StandardFiles.h"
#include "validation/manifest/Manifesto.h"

namespace validador {
namespace {

void AddChoice(std::vector<std::string>& paths, const StandardFileChoice& choice) {
  paths.push_back(choice.path);
  // The ignored letter-case variants are inputs too, since writing over one still replaces a file
  // of the folder.
  paths.insert(paths.end(), choice.ignored.begin(), choice.ignored.end());
}

bool SameFile(const platform::FileStamp& output, const std::string& input) {
  const std::optional<platform::FileStamp> stamp = platform::StampOf(input);
  // An input that cannot be stamped never matches.
  return stamp && stamp->device == output.device && stamp->identity == output.identity;
}

}  // namespace

CheckInputs EntradasDaVerificacao(const std::vector<std::string>& folders,
                                  const std::vector<std::string>& files) {
  CheckInputs inputs;
  inputs.files = files;
  for (const std::string& folder : folders) {
    // A folder the system cannot search holds no file anything could take the place of;
    // the check names it with its error.
    try {
      for (const RecordTypeIndex type : kProcessingOrder)
        AddChoice(inputs.files, FindStandardFile(folder, type));
      AddChoice(inputs.manifests, FindManifest(folder));
    } catch (const EInOutError&) {  // NOLINT(bugprone-empty-catch): nothing to compare with
    }
  }
  return inputs;
}

CheckInputs EntradasDaCarga(const Carga& carga) {
  std::vector<std::string> folders;
  // When the last check read the chosen folder, that folder is listed twice, which only repeats
  // paths.
  if (!carga.dlb1.empty()) folders.push_back(carga.dlb1);
  std::vector<std::string> judged;
  if (carga.Verificacao) {
    folders.push_back(carga.Verificacao->pasta);
    for (const FileVerdict& verdict : carga.Veredictos) judged.push_back(verdict.path);
  }
  return EntradasDaVerificacao(folders, judged);
}

std::optional<std::string> EntradaNoLugarDe(const std::string& output,
                                            const std::vector<std::string>& inputs) {
  const std::optional<platform::FileStamp> stamp = platform::StampOf(output);
  // With nothing at `output` yet, no input is stamped.
  if (!stamp) return std::nullopt;
  for (const std::string& input : inputs) {
    if (SameFile(*stamp, input)) return input;
  }
  return std::nullopt;
}

std::optional<std::string> EntradaNoLugarDe(const std::string& output, const CheckInputs& inputs) {
  // Data files come first, so a path matching both is reported as the data file.
  if (std::optional<std::string> input = EntradaNoLugarDe(output, inputs.files)) return input;
  return EntradaNoLugarDe(output, inputs.manifests);
}

void RecusaManifestoNoLugarDeEntrada(const std::string& manifest, const Carga& carga) {
  // Only `files` is searched, so the folders' manifests never cause this refusal.
  if (const std::optional<std::string> input = EntradaNoLugarDe(manifest, EntradasDaCarga(carga).files)) {
    throw EInOutError(0, "O HASHV.txt n\xE3o pode substituir um arquivo da entrega", *input);
  }
}

}  // namespace validador
