/*
 * Carga holds a check's state as the window shows it. Each change reaches hooks_ either as a log
 * line or as a Snapshot through AnnounceState. ConcluiVerificacao and SemConclusao end a check:
 * the first records a result or the reason for none, the second only the reason. Both then fill or
 * empty the gauge.
 */
#include "validation/check/Carga.h"

#include <algorithm>

#include "hash/Calchash.h"
#include "base/Mensagens.h"

namespace validador {

Carga::Carga(CargaHooks* hooks)
    : cbHashText(texts::HashBoxPrompt()), hooks_(hooks != nullptr ? hooks : &defaultHooks_) {}

Carga::~Carga() = default;

void Carga::EscreveLog(std::string_view text, bool errorStyle) {
  hooks_->LogLineAdded(Log.EscreveLog(text, errorStyle));
}

void Carga::AppendClosingLine() { hooks_->LogLineAdded(Log.AppendPlain(texts::ClosingLine())); }

void Carga::WriteErrorBlock(const std::string& message) {
  EscreveLog(texts::ErrorBanner(), true);
  EscreveLog(message, true);
  EscreveLog(texts::AsteriskLine(), true);
}

bool Carga::AplicaAlgoritmoPadrao() {
  // -1 means no algorithm is chosen yet. Only then is the default set; the return value tells
  // whether anything changed.
  if (cbHashIndex != -1) return false;
  cbHashIndex = AlgorithmIndex(kDefaultAlgorithm);
  cbHashText = std::string(kDefaultAlgorithm);
  AnnounceState();
  return true;
}

bool Carga::AlgoritmoValido() const { return IsAlgorithmName(cbHashText); }

CargaSnapshot Carga::Snapshot() const {
  CargaSnapshot state;
  state.file = FEdit;
  state.lineTotal = lblTotReg;
  state.lineTotalVisible = lblTotRegVisible;
  state.declaredCounts = Edit;
  state.gaugeMax = GaugeMax;
  state.gaugePos = GaugePos;
  state.algorithmIndex = cbHashIndex;
  state.algorithmText = cbHashText;
  state.digests = Memo2;
  return state;
}

void Carga::AnnounceState() { hooks_->StateChanged(Snapshot()); }

void Carga::MoveGauge(std::uint64_t position, std::uint64_t maximum) {
  GaugeMax = static_cast<std::int64_t>(maximum);
  GaugePos = static_cast<std::int64_t>(position);
  // Progress is reported for the file in FEdit, so FEdit must be set before the gauge moves.
  hooks_->Progress(FEdit, GaugePos, GaugeMax);
}

void Carga::AddToDigestList(const std::string& digest) {
  Memo2.push_back(digest);
  AnnounceState();
}

namespace {

// Whether the check judged any of the delivery's files in its log: a manifest of a check
// that found none would vouch for nothing.
bool JudgedSomeFile(const std::vector<FileVerdict>& verdicts) {
  return std::any_of(verdicts.begin(), verdicts.end(),
                     [](const FileVerdict& verdict) { return verdict.present && verdict.inLog; });
}

}  // namespace

// The case number reported is the one the identification file holds when the check read
// it, else the one typed for the check.
void Carga::ConcluiVerificacao(std::string folder, int fileCount) {
  // Cleared first, so a result from an earlier run cannot survive this one.
  Verificacao.reset();
  if (JudgedSomeFile(Veredictos)) {
    Verificacao = VerificacaoConcluida{std::move(folder), NumCaso.empty() ? edtNrCaso : NumCaso, cbHashText,
                                       ApuraVeredictos(Veredictos, fileCount)};
  } else {
    // A check that judged no present file in its log leaves Verificacao empty and records why.
    MotivoSemVerificacao = SemVerificacao::NenhumArquivoPadrao;
  }
  FillGauge(true);
}

void Carga::SemConclusao(SemVerificacao motivo) {
  Verificacao.reset();
  MotivoSemVerificacao = motivo;
  FillGauge(false);
}

void Carga::FillGauge(bool full) {
  // At the end the gauge is on a 0-100 scale: full after a concluded check, empty otherwise.
  GaugeMax = 100;
  GaugePos = full ? 100 : 0;
  AnnounceState();
}

std::string_view Carga::NomeTabela(RecordTypeIndex type) const {
  return LayoutCatalogue::Instance().NomeTabela(type);
}

}  // namespace validador
