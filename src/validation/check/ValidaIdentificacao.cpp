// The identification header: declared counts, contact data, case and bank numbers.

#include <cerrno>
#include <cstddef>
#include <string>
#include <utility>

#include "base/Errors.h"
#include "platform/Paths.h"
#include "validation/check/Carga.h"
#include "base/Mensagens.h"
#include "validation/delivery/StandardFiles.h"

namespace validador {

// Something other than a regular file at the path (a FIFO, a folder, a link to nothing)
// is a missing file: it is not opened, so nothing waits on it.
bool Carga::ValidaIdentificacao(const std::string& path) {
  if (!FileExists(path)) throw EInOutError::FromErrno(ENOENT, path);
  ScanRequest request;
  request.type = rtI;
  request.algorithm = cbHashText;
  request.mode = ListagemPedida ? JudgeMode::PreScanAndRun : JudgeMode::PreScan;
  request.keepFirstLine = true;
  ListaDuranteVarredura(path, rtI, request);
  AlimentaDuranteVarredura(path, rtI, request);
  const ScanOutcome scan = Varre(path, request);
  AvisaTextoAposFim(path, rtI, scan);
  FileJudgeInputs inputs = JudgeInputsFor(path, rtI);
  inputs.headerOnly = true;
  FileVerdict verdict = JudgeFile(inputs, scan);
  const bool passed = ValidaIdentificacao(verdict.header, verdict.digest);
  Julgado(std::move(verdict));
  return passed;
}

// The header's values as its verdict has them, then its blocks. A declared count that is
// no integer ends the command, after the counts before it are shown.
bool Carga::ValidaIdentificacao(const HeaderVerdict& verdict, const std::string& digest) {
  if (!verdict.fieldCountRight) {
    WriteErrorBlock(texts::HeaderFieldCount());
    return false;
  }
  EmailContato = verdict.emailContato;
  TelContato = verdict.telContato;
  NomeAnalista = verdict.nomeAnalista;
  for (std::size_t k = 0; k < verdict.declaredCounts.size(); ++k) {
    Edit[k] = std::to_string(verdict.declaredCounts[k]);
    AnnounceState();
  }
  if (verdict.countError) throw *verdict.countError;
  NumCaso = verdict.numCaso;
  NumBanco = verdict.numBanco;
  WriteHeaderBlocks(verdict, digest);
  return verdict.Passed();
}

void Carga::WriteHeaderBlocks(const HeaderVerdict& verdict, const std::string& digest) {
  if (!verdict.caseRight) WriteErrorBlock(texts::HeaderWrongCase());
  if (!verdict.bankRight) {
    // Unlike the driver's blocks, this one has its empty line, in the error style, before
    // the asterisk line.
    EscreveLog(texts::ErrorBanner(), true);
    EscreveLog(texts::HeaderWrongBank(), true);
    EscreveLog(digest, true);
    EscreveLog("", true);
    EscreveLog(texts::AsteriskLine(), true);
  }
}

}  // namespace validador
