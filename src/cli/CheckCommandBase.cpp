#include "cli/CheckCommandBase.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/Mensagens.h"
#include "cli/ConsoleHooks.h"
#include "cli/ErrorText.h"
#include "cli/ReportOutput.h"
#include "cli/ReportTarget.h"
#include "cli/StandardOutput.h"
#include "cli/UsageError.h"
#include "hash/Calchash.h"
#include "base/Cp1252.h"
#include "base/Errors.h"
#include "base/StrToInt.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/ReplaceFile.h"
#include "validation/check/Carga.h"
#include "validation/check/CheckInputs.h"
#include "validation/check/EntradasDigitadas.h"
#include "validation/check/EntregaDaCarga.h"
#include "validation/listing/ListingFile.h"
#include "validation/listing/ListingSpool.h"
#include "validation/listing/ListingText.h"
#include "validation/listing/WorkbookCell.h"
#include "validation/manifest/ManifestLines.h"
#include "validation/manifest/Manifesto.h"
#include "validation/delivery/StandardFiles.h"

namespace validador::cli {
namespace {

// Fills the inputs of the check from the options; throws UsageError for a wrong one.
void ApplyInputs(const ParsedArgs& parsed, bool singleFile, Carga& carga) {
  const std::optional<std::string> caso = parsed.Value(kCaseOption.name);
  const std::optional<std::string> banco = parsed.Value(kBankOption.name);
  if (!singleFile && !caso) throw UsageError("falta --case");
  if (!banco) throw UsageError("falta --bank");
  // A character Windows-1252 cannot hold would be compared as '?': a wrong use.
  if (const std::optional<EntradaForaDoCp1252> outside = EntradaForaDoCp1252De(caso.value_or(""), *banco)) {
    const std::string_view option = outside->entrada == Entrada::Caso ? kCaseOption.name : kBankOption.name;
    throw UsageError(std::string(option) + ": o caractere \"" + EscapeControls(outside->caractere) +
                     "\" não existe no Windows-1252");
  }
  carga.edtNrCaso = Utf8ToCp1252(caso.value_or(""));
  carga.edtNrBanco = Utf8ToCp1252(*banco);
  if (carga.edtNrBanco.size() > kBankNumberLength) {
    throw UsageError("o n.º do banco tem no máximo três caracteres");
  }
  if (const std::optional<std::string> hash = parsed.Value(kHashOption.name)) {
    const int index = AlgorithmIndex(*hash);
    if (index < 0) {
      throw UsageError(texts::AlgoritmoDesconhecidoEntre(*hash, AlgorithmNameList()));
    }
    carga.cbHashIndex = index;
    carga.cbHashText = *hash;
  }
}

// The listing asked for: its file, format and cap; a wrong name or cap is a usage error.
struct ListingRequest {
  std::string path;
  ListingFormat format = ListingFormat::Csv;
  std::int64_t maxErrors = ErrorListing::kDefaultMaxErrors;
};

std::optional<ListingRequest> ListingRequestOf(const ParsedArgs& parsed) {
  const std::optional<std::string> path = parsed.Value(kErrorsOption.name);
  const std::optional<std::string> cap = parsed.Value(kMaxErrorsOption.name);
  if (!path) {
    if (cap) throw UsageError("--max-errors pede --errors");
    return std::nullopt;
  }
  ListingRequest request;
  request.path = *path;
  const std::optional<ListingFormat> format = ListingFormatOf(*path);
  if (!format) throw UsageError("--errors pede um arquivo .csv, .jsonl ou .xlsx: " + EscapeControls(*path));
  if (*format == ListingFormat::Workbook && !WorkbookAvailable()) throw UsageError(kWorkbookUnavailable);
  request.format = *format;
  if (cap) {
    std::int32_t value = -1;
    if (!TryStrToInt(*cap, value) || value < 0 || cap->find_first_not_of("0123456789") != std::string::npos) {
      throw UsageError("--max-errors pede um número inteiro de 0 em diante: " + *cap);
    }
    request.maxErrors = value;
  }
  return request;
}

std::string FolderOf(const std::string& file) { return platform::FolderOf(file); }

// What the listing's folder must take before the check: its work files grow with the
// faults, so a folder where even this much cannot be written (a full disk) is refused.
constexpr std::size_t kListingRoomProbed = std::size_t{256} << 10;

// Every output goes into a folder that takes a new file, checked before anything is read
// or written: a check must not run to its end only to find its output cannot be saved.
void RefuseUnwritableOutput(const std::string& outputFolder, std::string_view what, std::size_t bytes = 0) {
  try {
    platform::CheckCanCreateFileIn(outputFolder, bytes);
  } catch (const EInOutError& error) {
    throw UsageError(std::string(what) + ": não é possível gravar na pasta " + EscapeControls(outputFolder) +
                     ": " + EscapeControls(Cp1252ToUtf8(MessageWithFullStop(error.Message()))));
  }
}

// The listing's folder, the report's and the manifest's (the chosen folder).
void RefuseUnwritableOutputs(const ParsedArgs& parsed, const Carga& carga,
                             const std::optional<std::string>& reportTarget,
                             const std::optional<ListingRequest>& listing) {
  if (listing) {
    RefuseUnwritableOutput(FolderOf(platform::AbsolutePath(listing->path)), "--errors", kListingRoomProbed);
  }
  if (reportTarget) RefuseUnwritableOutput(FolderOf(*reportTarget), "--report");
  if (reportTarget || parsed.Flag(kManifestOption.name)) {
    RefuseUnwritableOutput(carga.dlb1, "HASHV.txt");
  }
}

// No output takes the place of a file the check reads: the listing and the manifest are
// compared with every input by identity (the report's own rule, ReportTargetPath, also
// refuses the delivery's names). Something other than a plain file where the listing
// would go (a folder, a device) is refused too: it cannot be replaced by a file.
void RefuseOutputsOverInputs(const ParsedArgs& parsed, const Carga& carga, const CheckInputs& inputs,
                             bool reportAsked, const std::optional<ListingRequest>& listing) {
  if (listing) {
    if (EntradaNoLugarDe(listing->path, inputs)) {
      throw UsageError("a lista de erros não pode substituir um arquivo da entrega: " + listing->path);
    }
    if (platform::StampOf(listing->path) && !platform::IsRegularFile(listing->path)) {
      throw UsageError("--errors não é um arquivo comum: " + listing->path);
    }
  }
  if (reportAsked || parsed.Flag(kManifestOption.name)) {
    const std::string manifest = FindManifest(carga.dlb1).path;
    if (EntradaNoLugarDe(manifest, inputs.files)) {
      throw UsageError("o HASHV.txt não pode substituir um arquivo da entrega: " + manifest);
    }
  }
}

// An empty folder or file name would put the standard names at the root of the file
// system; it is a wrong use.
void RefuseEmptyPaths(const ParsedArgs& parsed, bool singleFile) {
  if (parsed.positionals.front().empty()) {
    throw UsageError(singleFile ? "o ARQUIVO não pode ser vazio" : std::string(texts::kPastaVazia));
  }
  if (parsed.Value(kFolderOption.name) == std::string()) {
    throw UsageError("a pasta de --folder não pode ser vazia");
  }
}

// A manifest holding more lines than the new one (the folder's eight digests, where
// check-file would write one) is not replaced unless --force says so: verify could no
// longer pair the files the old one covered.
void RefuseShorterManifest(const ParsedArgs& parsed, const Carga& carga) {
  if (parsed.Flag(kForceOption.name)) return;
  const std::optional<ManifestoMaisLongo> longer = carga.ManifestoMaisLongoNaPasta();
  if (!longer) return;
  const std::string oldCount = longer->oldLines > kManifestLinesMost
                                   ? "mais de " + std::to_string(kManifestLinesMost)
                                   : std::to_string(longer->oldLines);
  throw UsageError(longer->path + " tem " + oldCount + " linhas e o novo teria " +
                   std::to_string(longer->newLines) + "; use --force para substituí-lo");
}

// A check that found no standard file (a chosen file with no standard name, a folder
// holding none) gets no manifest and no report, even with --force: they would vouch for
// nothing. The engine writes none; this says so.
void RefuseManifestOfNothing(const Carga& carga, const std::optional<std::string>& reportTarget) {
  if (carga.Verificacao) return;
  throw UsageError(FindManifest(carga.dlb1).path + " não foi gravado" +
                   (reportTarget ? " (nem o relatório " + *reportTarget + ")" : std::string()) +
                   ": nenhum arquivo padrão foi verificado");
}

// The listing, whole or not at all: from the files its rows went to while the check ran.
// A workbook's cells cut to the most a cell holds are told about.
void WriteListing(const ListingRequest& listing, Carga& carga) {
  const ListingWritten written =
      WriteListingFile(listing.path, listing.format, carga.Listagem, EntregaDaCarga(carga));
  const std::int64_t cut = written.workbook.cutCells;
  if (cut > 0) {
    ReportWarning(EscapeControls(listing.path) + ": " + std::to_string(cut) +
                  (cut == 1 ? " célula com mais de " : " células com mais de ") +
                  std::to_string(kCellCharacters) +
                  (cut == 1 ? " caracteres foi cortada e termina em \"…\""
                            : " caracteres foram cortadas e terminam em \"…\""));
  }
}

// The outputs of a check that ran to its end, once the log is out on stdout: first the
// refusals that only the check's end can tell, then the listing (whose work files may
// still meet a full disk), then the manifest and, when asked for, the report. A fault on
// the way ends the command before the manifest and the report replace the old ones.
void WriteOutputs(const ParsedArgs& parsed, Carga& carga, const std::optional<std::string>& reportTarget,
                  const std::optional<ListingRequest>& listing) {
  FlushOut();
  const bool manifestAsked = parsed.Flag(kManifestOption.name) || reportTarget.has_value();
  if (manifestAsked) {
    RefuseManifestOfNothing(carga, reportTarget);
    RefuseShorterManifest(parsed, carga);
  }
  if (listing) WriteListing(*listing, carga);
  if (!manifestAsked) return;
  const std::optional<std::string> digest = carga.GeraManifesto().digest;
  if (digest && reportTarget) WriteReport(carga, *digest, *reportTarget);
}

// What the workbook's sheet "Entrega" will hold of the inputs must fit in its cells: a case
// number or a folder name longer than a cell holds is refused before the check.
void RefuseWorkbookTextsTooLong(const Carga& carga) {
  const std::array<std::pair<std::string, std::string>, 2> texts{{
      {"o n.º do caso", Cp1252ToUtf8(carga.edtNrCaso)},
      {"o nome da pasta", carga.dlb1},
  }};
  for (const auto& [what, text] : texts) {
    if (!CellTextOf(ValidUtf8(text)).cut) continue;
    throw UsageError("--errors: " + what + " tem mais de " + std::to_string(kCellCharacters) +
                     " caracteres, o máximo de uma célula da planilha");
  }
}

// Runs the command on the filled-in check, then the manifest and the report asked for.
// The listing is written last, whole or not at all, and only when nothing ended the command.
int RunCarga(const ParsedArgs& parsed, bool singleFile, Carga& carga, ConsoleHooks& hooks,
             const std::optional<std::string>& reportTarget, const std::optional<ListingRequest>& listing,
             CheckCompanion* companion) {
  try {
    const ComandoResultado result = singleFile ? carga.AbreArquivo() : carga.AbreArquivos();
    hooks.ClearProgress();
    if (result != ComandoResultado::Concluido) {
      FlushOut();
      return result == ComandoResultado::Interrompido ? kExitEnded : kExitUsage;
    }
    WriteOutputs(parsed, carga, reportTarget, listing);
    const int status = carga.Log.HasErrorLine() ? kExitFindings : kExitOk;
    return companion != nullptr ? companion->Conclude(carga, status) : status;
  } catch (const UsageError&) {
    hooks.ClearProgress();
    std::fflush(stdout);
    throw;
  } catch (const std::exception& error) {
    hooks.ClearProgress();
    std::fflush(stdout);
    ReportError(error);
    return kExitEnded;
  }
}

}  // namespace

// A folder name that is wrong would otherwise be reported as eight missing files.
void RefuseMissingFolder(const std::string& folder, std::string_view what) {
  if (platform::IsDirectory(folder)) return;
  // A folder the system cannot reach (a name or path too long, a parent that cannot be
  // searched) is not one that is not there: the check names it with that error (exit 2).
  try {
    platform::RequireReachable(platform::JoinedPath(folder, kManifestName));
  } catch (const EInOutError&) {
    return;
  }
  const bool exists = platform::IsRegularFile(folder) || platform::StampOf(folder).has_value();
  throw UsageError(std::string(what) + (exists ? " não é uma pasta: " : " não existe: ") +
                   EscapeControls(folder));
}

int CheckCommandBase::Run(const ParsedArgs& parsed) const {
  const std::optional<std::string> report = parsed.Value(kReportOption.name);
  if (report && !ReportAvailable()) throw UsageError(kReportUnavailable);
  RefuseEmptyPaths(parsed, singleFile_);
  const std::string& target = parsed.positionals.front();
  std::optional<std::string> chosenFile;
  if (singleFile_) chosenFile = platform::AbsolutePath(target);
  ConsoleHooks hooks(parsed.Flag(kStyledOption.name), chosenFile);
  Carga carga(&hooks);
  ApplyInputs(parsed, singleFile_, carga);
  const std::optional<ListingRequest> listing = ListingRequestOf(parsed);
  if (listing) {
    // The rows go to disk as they are found, beside the listing, whatever its format.
    carga.ListagemPedida = listing->maxErrors;
    carga.ListagemEmDisco =
        Carga::ListingOnDisk{listing->format, FolderOf(platform::AbsolutePath(listing->path)), listing->path};
  }
  const std::optional<std::string> folderOption = parsed.Value(kFolderOption.name);
  if (!singleFile_) RefuseMissingFolder(target, "a PASTA");
  if (folderOption) RefuseMissingFolder(*folderOption, "a pasta de --folder");
  carga.dlb1 = singleFile_ ? folderOption.value_or(FolderOf(*chosenFile)) : target;
  DeliveryPaths delivery{.folders = {carga.dlb1}, .files = {}};
  if (chosenFile) {
    delivery.folders.push_back(FolderOf(*chosenFile));
    delivery.files.push_back(*chosenFile);
  }
  std::optional<std::string> reportTarget;
  if (report) reportTarget = ReportTargetPath(*report, delivery);
  RefuseOutputsOverInputs(parsed, carga, EntradasDaVerificacao(delivery.folders, delivery.files),
                          reportTarget.has_value(), listing);
  // One file cannot hold both: the listing would silently take the report's place.
  if (reportTarget && listing && SameOutputFile(*reportTarget, listing->path)) {
    throw UsageError("--report e --errors não podem ser o mesmo arquivo: " + listing->path);
  }
  if (listing && listing->format == ListingFormat::Workbook) RefuseWorkbookTextsTooLong(carga);
  RefuseUnwritableOutputs(parsed, carga, reportTarget, listing);
  const std::unique_ptr<CheckCompanion> companion = Companion(parsed, carga);
  return RunCarga(parsed, singleFile_, carga, hooks, reportTarget, listing, companion.get());
}

}  // namespace validador::cli
