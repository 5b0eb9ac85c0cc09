/*
 * Checks the path given to --report before anything is written to it. The path is resolved to an
 * absolute one with links followed. It is refused when it would land on a delivery file: a
 * standard file's name or HASHV.txt inside a delivery folder, in any letter case, or any file of
 * the delivery. An existing path that is not a regular file is also refused. SameOutputFile uses
 * the same identity test for two outputs.
 */
#include "cli/ReportTarget.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "cli/UsageError.h"
#include "layout/UGlobal.h"
#include "validation/delivery/StandardFiles.h"
#include "platform/Paths.h"

namespace validador::cli {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kManifestName = "HASHV.txt";

// Absolute and normalised, with every link resolved in the part of the path that exists.
fs::path Resolved(const fs::path& path) {
  std::error_code error;
  const fs::path absolute = fs::absolute(path, error);
  // When no absolute path can be formed, the path as given is normalised instead.
  if (error) return path.lexically_normal();
  const fs::path resolved = fs::weakly_canonical(absolute, error);
  // If resolving the links fails, the unresolved absolute path is used.
  return error ? absolute.lexically_normal() : resolved;
}

// A standard file's name or the manifest's, in any letter case.
bool IsDeliveryName(const std::string& name) {
  const std::string upper = UpperAscii(name);
  if (upper == UpperAscii(kManifestName)) return true;
  const auto& catalogue = LayoutCatalogue::Instance();
  for (const RecordTypeIndex type : kProcessingOrder) {
    if (upper == UpperAscii(catalogue.NomeArquivo(type))) return true;
  }
  return false;
}

bool SameFile(const fs::path& target, const fs::path& file) {
  std::error_code error;
  // fs::equivalent also catches two paths to one file, such as a hard link. When either file does
  // not exist, the error code makes it false instead of throwing.
  return target == Resolved(file) || fs::equivalent(target, file, error);
}

// Every file of the delivery by path: the standard files found in its folders, their
// manifests and the files named on their own.
std::vector<fs::path> DeliveryFiles(const DeliveryPaths& delivery) {
  std::vector<fs::path> files(delivery.files.begin(), delivery.files.end());
  for (const std::string& folder : delivery.folders) {
    for (const RecordTypeIndex type : kProcessingOrder) {
      // The standard paths are listed whether or not they exist. Existence only matters in the
      // identity test.
      files.emplace_back(StandardFilePath(folder, type));
    }
    files.emplace_back(platform::JoinedPath(folder, kManifestName));
  }
  return files;
}

[[noreturn]] void RefuseAsDeliveryFile(const std::string& reportPath) {
  throw UsageError("o relatório não pode substituir um arquivo da entrega: " + reportPath);
}

}  // namespace

std::string ReportTargetPath(const std::string& reportPath, const DeliveryPaths& delivery) {
  if (reportPath.empty()) throw UsageError("falta o nome do arquivo de --report");
  const fs::path target = Resolved(reportPath);
  for (const std::string& folder : delivery.folders) {
    // Matching by name refuses a report that would create a delivery file not yet present. For
    // example, "hashv.txt" in a delivery folder is refused.
    if (target.parent_path() == Resolved(folder) && IsDeliveryName(target.filename().string())) {
      RefuseAsDeliveryFile(reportPath);
    }
  }
  const std::vector<fs::path> files = DeliveryFiles(delivery);
  if (std::any_of(files.begin(), files.end(),
                  [&target](const fs::path& file) { return SameFile(target, file); })) {
    RefuseAsDeliveryFile(reportPath);
  }
  std::error_code error;
  // If the status cannot be read, for example when the target does not exist yet, `exists` is
  // false and the path passes.
  const fs::file_status status = fs::status(target, error);
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    throw UsageError("--report não é um arquivo comum: " + reportPath);
  }
  // Returns the resolved absolute path, not the text as typed.
  return target.string();
}

bool SameOutputFile(const std::string& first, const std::string& second) {
  // Only `first` is resolved here. SameFile resolves `second` itself.
  return SameFile(Resolved(first), second);
}

}  // namespace validador::cli
