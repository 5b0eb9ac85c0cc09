#pragma once
// "Confere Hash": a received delivery against its manifest. HASHV.txt names no files: its
// lines are the digests of the files that were there, in the order they were checked, so
// they are paired with the standard files present now by content, keeping that order.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "validation/check/Carga.h"
#include "validation/delivery/StandardFiles.h"
#include "validation/manifest/ManifestPairing.h"

namespace validador {

class ConfereHash {
 public:
  explicit ConfereHash(Carga& carga) : carga_(carga) {}
  // See Carga::ConfereHash.
  ComandoResultado Executa(const std::optional<std::string>& manifestDigest,
                           const std::optional<std::string>& algorithm);

 private:
  // The standard files present, by place in processing order.
  struct PresentFiles {
    std::array<std::optional<std::string>, kRecordTypeCount> paths;
    std::vector<std::string> Listed() const;
    std::vector<RecordTypeIndex> ListedTypes() const;
  };
  // What the audit finds, step by step.
  struct Audit {
    StandardFileChoice manifest;
    std::vector<std::string> lines;  // upper case
    PresentFiles present;
    bool reportDigestGiven = false;
    std::string expectedManifest;  // the report's digest, normalised
    std::vector<std::string> candidates;
    std::map<std::string, std::string> manifestDigests;       // HASHV.txt's, by algorithm
    std::vector<std::map<std::string, std::string>> digests;  // each listed file's, by algorithm
    std::size_t LineLength() const { return lines.empty() ? 0 : lines.front().size(); }
    DigestsByPlace ByPlace(const std::string& algorithm) const;
  };

  // Why the audit cannot run (an algorithm that does not fit the lines), or nothing.
  std::optional<std::string> AuditaManifesto(const std::optional<std::string>& chosenAlgorithm,
                                             const std::optional<std::string>& manifestDigest);
  Audit ReadManifestAndFiles();
  std::optional<std::string> ChooseCandidates(Audit& audit, const std::optional<std::string>& chosen) const;
  void WeighTheReportsDigest(Audit& audit) const;
  std::string BestAlgorithm(const Audit& audit) const;
  void WriteFindings(const Audit& audit, const std::string& algorithm);
  std::vector<std::map<std::string, std::string>> DigestsOfPresentFiles(
      const std::vector<std::string>& paths, const std::vector<RecordTypeIndex>& types,
      const std::vector<std::string>& algorithms, const std::vector<std::string>& lines);

  Carga& carga_;
};

}  // namespace validador
