#include "validation/check/ConfereHash.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "hash/Calchash.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "validation/manifest/FolderDigests.h"
#include "base/Mensagens.h"
#include "validation/manifest/ManifestPairing.h"
#include "validation/manifest/Manifesto.h"
#include "validation/delivery/StandardFiles.h"

namespace validador {
namespace {

std::vector<std::string> AlgorithmsOfLength(std::size_t length) {
  std::vector<std::string> names;
  for (const AlgorithmRow& row : kAlgorithms) {
    if (2 * row.digestBytes == length) names.emplace_back(row.name);
  }
  return names;
}

// "md4, md5 ou ripemd128"
std::string Alternatives(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " ou " : ", ";
    text += names[i];
  }
  return text;
}

std::int64_t BytesOf(const std::vector<std::string>& paths) {
  std::int64_t bytes = 0;
  for (const std::string& path : paths) {
    if (const std::optional<platform::FileStamp> stamp = platform::StampOf(path)) {
      bytes += static_cast<std::int64_t>(stamp->size);
    }
  }
  return bytes;
}

std::string StandardName(RecordTypeIndex type) {
  return std::string(LayoutCatalogue::Instance().NomeArquivo(type));
}

// The counts of the summary, everything printed included.
struct Tally {
  int ok = 0, altered = 0, swapped = 0, missing = 0, extra = 0;
  bool Clean() const { return altered + swapped + missing + extra == 0; }
};

// One line of the result, counted. A file whose digest only a manifest that nothing
// confirmed vouches for is said to be so.
void WriteEntry(Carga& carga, const Conferido& entry,
                const std::array<std::optional<std::string>, kRecordTypeCount>& present, bool confirmed,
                Tally& tally) {
  const auto fileName = [&] {
    const auto place = std::find(kProcessingOrder.begin(), kProcessingOrder.end(), *entry.file);
    return platform::FileNameOf(*present[static_cast<std::size_t>(place - kProcessingOrder.begin())]);
  };
  switch (entry.achado) {
    case Achado::Ok:
      ++tally.ok;
      return carga.EscreveLog(
          confirmed ? texts::ConfereOk(fileName()) : texts::ConfereOkSemConfirmacao(fileName()), false);
    case Achado::Alterado: ++tally.altered; return carga.EscreveLog(texts::ConfereAlterado(fileName()), true);
    case Achado::Trocado:
      ++tally.swapped;
      return carga.EscreveLog(entry.contentOf
                                  ? texts::ConfereTrocadoDe(fileName(), StandardName(*entry.contentOf))
                                  : texts::ConfereTrocadoDaLinha(fileName(), entry.contentLine),
                              true);
    case Achado::Ausente:
      ++tally.missing;
      // A line left over always has its number.
      // NOLINTBEGIN(bugprone-unchecked-optional-access)
      return carga.EscreveLog(entry.lineFile ? texts::ConfereAusente(StandardName(*entry.lineFile))
                                             : texts::ConfereAusenteLinha(*entry.line),
                              true);
      // NOLINTEND(bugprone-unchecked-optional-access)
    case Achado::SemHash: ++tally.extra; return carga.EscreveLog(texts::ConfereSemHash(fileName()), true);
  }
}

}  // namespace

std::vector<std::string> ConfereHash::PresentFiles::Listed() const {
  std::vector<std::string> listed;
  for (const auto& path : paths) {
    if (path) listed.push_back(*path);
  }
  return listed;
}

std::vector<RecordTypeIndex> ConfereHash::PresentFiles::ListedTypes() const {
  std::vector<RecordTypeIndex> types;
  for (std::size_t place = 0; place < paths.size(); ++place) {
    if (paths[place]) types.push_back(kProcessingOrder[place]);
  }
  return types;
}

ComandoResultado ConfereHash::Executa(const std::optional<std::string>& manifestDigest,
                                      const std::optional<std::string>& algorithm) {
  carga_.LimpaTela();
  if (algorithm && !IsAlgorithmName(*algorithm)) {
    carga_.hooks_->InputNotice(texts::InvalidAlgorithm(), Entrada::Algoritmo);
    return ComandoResultado::AlgoritmoInvalido;
  }
  carga_.hooks_->FolderCheckStarted();
  std::optional<std::string> refusal;
  const ComandoResultado result =
      carga_.UntilStopped([&] { refusal = AuditaManifesto(algorithm, manifestDigest); });
  if (refusal) {
    carga_.Recusa = *refusal;
    carga_.SemConclusao(SemVerificacao::NadaVerificado);
    carga_.hooks_->FolderCheckFinished();
    return ComandoResultado::AlgoritmoNaoCabe;
  }
  carga_.AppendClosingLine();
  if (result == ComandoResultado::Concluido) carga_.FillGauge(true);
  carga_.hooks_->FolderCheckFinished();
  return result;
}

// The manifest's lines (upper case) and the standard files present, found in any letter
// case; a second name for one of them is told to the shell.
ConfereHash::Audit ConfereHash::ReadManifestAndFiles() {
  Audit audit;
  audit.manifest = FindManifest(carga_.dlb1);
  if (!audit.manifest.ignored.empty()) carga_.hooks_->NameClash(audit.manifest.path, audit.manifest.ignored);
  audit.lines = LeManifesto(audit.manifest.path);
  for (std::string& line : audit.lines) line = UpperAscii(line);
  for (std::size_t place = 0; place < kProcessingOrder.size(); ++place) {
    const StandardFileChoice file = FindStandardFile(carga_.dlb1, kProcessingOrder[place]);
    if (!FileExists(file.path)) continue;
    if (!file.ignored.empty()) carga_.hooks_->NameClash(file.path, file.ignored);
    audit.present.paths[place] = file.path;
  }
  return audit;
}

// The algorithms the lines may be digests of: the one chosen, else every one of that
// length (of the report's digest when the manifest has no line). A chosen one whose digests
// cannot have the lines' length is refused, saying why.
std::optional<std::string> ConfereHash::ChooseCandidates(Audit& audit,
                                                         const std::optional<std::string>& chosen) const {
  const std::size_t lineLength = audit.LineLength();
  if (chosen && lineLength != 0 && DigestTextLength(*chosen) != lineLength) {
    return texts::AlgoritmoNaoCabe(*chosen, DigestTextLength(*chosen), lineLength);
  }
  audit.candidates = chosen
                         ? std::vector<std::string>{*chosen}
                         : AlgorithmsOfLength(lineLength != 0 ? lineLength : audit.expectedManifest.size());
  return std::nullopt;
}

// The report's digest of HASHV.txt tells the algorithm as well as the files do: the
// manifest is digested with every candidate, and those that give the report's digest
// are kept.
void ConfereHash::WeighTheReportsDigest(Audit& audit) const {
  if (!audit.reportDigestGiven) return;
  std::vector<std::string> giving;
  for (const std::string& name : audit.candidates) {
    audit.manifestDigests[name] = DigestOfFile(audit.manifest.path, name);
    if (audit.manifestDigests[name] == audit.expectedManifest) giving.push_back(name);
  }
  if (audit.candidates.size() > 1 && !giving.empty()) audit.candidates = giving;
}

// Each present file's digest under `algorithm`, by place (empty when none was made).
DigestsByPlace ConfereHash::Audit::ByPlace(const std::string& algorithm) const {
  DigestsByPlace files;
  std::size_t index = 0;
  for (std::size_t place = 0; place < present.paths.size(); ++place) {
    if (!present.paths[place]) continue;
    const std::map<std::string, std::string>& digestsOfFile = digests[index++];
    const auto digest = digestsOfFile.find(algorithm);
    files[place] = digest != digestsOfFile.end() ? digest->second : std::string();
  }
  return files;
}

// The candidate that gives the most (line, file) pairs; none when several give none.
std::string ConfereHash::BestAlgorithm(const Audit& audit) const {
  std::string algorithm = audit.candidates.size() == 1 ? audit.candidates.front() : std::string();
  std::size_t bestPairs = 0;
  for (const std::string& name : audit.candidates) {
    const std::size_t pairs = MatchingPairs(audit.lines, audit.ByPlace(name));
    if (pairs > bestPairs) {
      bestPairs = pairs;
      algorithm = name;
    }
  }
  return algorithm;
}

// The manifest's own line first: what it says of the files holds only when it is
// confirmed. Then a line a file, and the summary.
void ConfereHash::WriteFindings(const Audit& audit, const std::string& algorithm) {
  if (algorithm.empty() && !audit.lines.empty()) {
    carga_.EscreveLog(texts::AlgoritmoNaoIdentificado(Alternatives(audit.candidates), audit.LineLength()),
                      true);
  }
  Tally tally;
  const auto manifestDigest = audit.manifestDigests.find(algorithm);
  const bool confirmed = audit.reportDigestGiven && manifestDigest != audit.manifestDigests.end() &&
                         manifestDigest->second == audit.expectedManifest;
  if (audit.reportDigestGiven) {
    const std::string name = platform::FileNameOf(audit.manifest.path);
    carga_.EscreveLog(confirmed ? texts::ConfereOk(name) : texts::ConfereAlterado(name), !confirmed);
    (confirmed ? tally.ok : tally.altered) += 1;
  }
  const std::string shownAlgorithm =
      algorithm.empty() && !audit.candidates.empty() ? audit.candidates.front() : algorithm;
  for (const Conferido& entry : PairManifest(audit.lines, audit.ByPlace(shownAlgorithm))) {
    WriteEntry(carga_, entry, audit.present.paths, confirmed, tally);
  }
  std::string summary = texts::ResumoDaConferencia(algorithm, tally.ok, tally.altered, tally.swapped,
                                                   tally.missing, tally.extra);
  if (!confirmed) summary = texts::ManifestoNaoConfirmado(audit.reportDigestGiven) + summary;
  carga_.EscreveLog(summary, !tally.Clean() || algorithm.empty());
}

std::optional<std::string> ConfereHash::AuditaManifesto(const std::optional<std::string>& chosen,
                                                        const std::optional<std::string>& manifestDigest) {
  Audit audit = ReadManifestAndFiles();
  const std::vector<std::string> listed = audit.present.Listed();
  carga_.hooks_->FilesToRead(static_cast<int>(listed.size()), BytesOf(listed));
  if (audit.lines.empty() && listed.empty()) {
    carga_.EscreveLog(texts::NadaAConferir(), true);
    return std::nullopt;
  }
  audit.reportDigestGiven = manifestDigest.has_value();
  if (manifestDigest) audit.expectedManifest = DigestoNormalizado(*manifestDigest);
  if (std::optional<std::string> refusal = ChooseCandidates(audit, chosen)) return refusal;
  WeighTheReportsDigest(audit);
  audit.digests = audit.lines.empty() ? std::vector<std::map<std::string, std::string>>(listed.size())
                                      : DigestsOfPresentFiles(listed, audit.present.ListedTypes(),
                                                              audit.candidates, audit.lines);
  WriteFindings(audit, BestAlgorithm(audit));
  return std::nullopt;
}

// Every file is read once, feeding the algorithms still in question; a file that changes
// meanwhile is named in the log by its table, and ends the command.
std::vector<std::map<std::string, std::string>> ConfereHash::DigestsOfPresentFiles(
    const std::vector<std::string>& paths, const std::vector<RecordTypeIndex>& types,
    const std::vector<std::string>& algorithms, const std::vector<std::string>& lines) {
  FolderDigestRequest request;
  request.paths = paths;
  request.algorithms = algorithms;
  request.isEvidence = [&lines](const std::string& digest) {
    return std::find(lines.begin(), lines.end(), digest) != lines.end();
  };
  request.stopAsked = [this] { return carga_.StopAsked(); };
  // The shell hears of each file as it is begun, and the file box shows the last one; the
  // gauge counts the bytes of all.
  carga_.FEdit = carga_.dlb1;
  std::size_t told = 0;
  request.progress = [this, &paths, &types, &told](std::uint64_t done, std::uint64_t total,
                                                   const std::vector<std::size_t>& begun) {
    for (; told < begun.size(); ++told) {
      carga_.FEdit = paths[begun[told]];
      carga_.AnnounceState();
      carga_.hooks_->FileStarted(paths[begun[told]], types[begun[told]]);
    }
    carga_.MoveGauge(done, total);
  };
  try {
    return DigestFolderFiles(request);
  } catch (const EFileChanged& changed) {
    for (const RecordTypeIndex type : kProcessingOrder) {
      if (FindStandardFile(carga_.dlb1, type).path != changed.Path()) continue;
      carga_.WriteErrorBlock(texts::FileChangedIn(carga_.NomeTabela(type)));
    }
    throw;
  }
}

ComandoResultado Carga::ConfereHash(const std::optional<std::string>& manifestDigest,
                                    const std::optional<std::string>& algorithm) {
  return validador::ConfereHash(*this).Executa(manifestDigest, algorithm);
}

}  // namespace validador
