/*
 * Turns the checker's callbacks into database rows inside one transaction opened by the
 * constructor: FileBegins, then each line's fault rows before the line itself, then FileJudged,
 * and finally Conclui. Rows gather in a batch for the current record table and faults in a
 * separate batch, both handed to the writer when full or at file and load ends. Conclui commits;
 * every other exit goes through Desiste's rollback.
 */
#include "load/Carregamento.h"

#include <chrono>
#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/Cp1252.h"
#include "load/RecordRow.h"

namespace validador::load {
namespace {

// A batch goes to the writer at this many bytes or rows, whichever comes first.
constexpr std::size_t kBatchBytes = std::size_t{1} << 19;
constexpr std::size_t kBatchRows = 4096;

bool BatchFull(const RowBatch& batch) { return batch.Bytes() >= kBatchBytes || batch.Rows() >= kBatchRows; }

}  // namespace

std::string LocalTimestamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  char text[32];
  // The format gives 19 characters, well inside the 32-byte buffer; the returned length is used
  // because strftime does not count the terminator.
  const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
  return std::string(text, length);
}

Carregamento::Carregamento(std::unique_ptr<LoadDatabase> database, PedidoDeCarga pedido)
    : database_(std::move(database)), pedido_(std::move(pedido)), faults_(FaultsTable()) {
  record_.numCaso = pedido_.caso;
  record_.numBanco = pedido_.banco;
  record_.pasta = pedido_.pasta;
  record_.parcial = pedido_.parcial;
  record_.inicio = LocalTimestamp();
  database_->Begin();
  try {
    id_ = database_->AddLoad(record_);
    writer_ = std::make_unique<LoadWriter>(*database_);
  } catch (...) {
    database_->Rollback();
    throw;
  }
}

Carregamento::~Carregamento() { Desiste(); }

void Carregamento::Desiste() noexcept {
  if (finished_) return;
  finished_ = true;
  // The writer, which was given *database_, is destroyed before the rollback; finished_ makes
  // later calls and the destructor do nothing.
  writer_.reset();
  database_->Rollback();
}

void Carregamento::FileBegins(RecordTypeIndex type, std::string_view nameOnDisk) {
  // The previous file's pending batch goes first, because a batch is taken for one record table.
  SendBatch();
  type_ = type;
  fileName_ = Cp1252ToUtf8(nameOnDisk);
  line_ = 0;
  faultyLines_.clear();
}

// Rows come in line order, each line's before the line: the lines named here and not yet
// reached are the faulty ones ahead.
bool Carregamento::LineHasFault(std::int64_t line) {
  while (!faultyLines_.empty() && faultyLines_.front() < line) faultyLines_.pop_front();
  return !faultyLines_.empty() && faultyLines_.front() == line;
}

void Carregamento::Line(std::string_view line, bool cut) {
  // The counter advances before any early return, so line numbers match the file even for skipped
  // lines.
  const std::int64_t number = ++line_;
  if (failed_ && !pedido_.parcial) return;  // nothing of this load will be kept
  if (pedido_.parcial && (LineHasFault(number) || cut)) return;
  if (!batch_) batch_.emplace(writer_->Spare(RecordTableOf(type_)));
  AppendRecordRow({type_, id_, pedido_.caso}, line, number, *batch_);
  ++record_.linhas[static_cast<std::size_t>(type_)];
  if (BatchFull(*batch_)) SendBatch();
}

void Carregamento::LineFault(const ListingRow& row) {
  if (!pedido_.parcial) return;
  if (faultyLines_.empty() || faultyLines_.back() != row.linha) faultyLines_.push_back(row.linha);
  AddFault(row);
}

void Carregamento::FileJudged(const FileVerdict& verdict) {
  // failed_ is set before SendBatch below, so a load that is not partial drops the failing file's
  // rows still in its batch.
  if (!verdict.Passed()) failed_ = true;
  if (pedido_.parcial) {
    if (!verdict.present) fileName_ = Cp1252ToUtf8(verdict.nameOnDisk);
    type_ = verdict.type;
    for (const ListingRow& row : verdict.wholeFileRows) AddFault(row);
  }
  SendBatch();
}

void Carregamento::AddFault(const ListingRow& row) {
  faults_.Add(std::to_string(id_));
  faults_.Add(RecordTableOf(type_).name);
  faults_.Add(fileName_);
  faults_.Add(std::to_string(row.linha));
  faults_.Add(NomeDaRegra(row.regra));
  if (row.coluna > 0) {
    faults_.Add(std::to_string(row.coluna));
  } else {
    faults_.AddNull();
  }
  faults_.Add(row.campo);
  faults_.Add(Cp1252ToUtf8(row.mensagem));
  faults_.Add(Cp1252ToUtf8(row.valor));
  ++faultCount_;
  SendFaults(true);
}

void Carregamento::SendFaults(bool whenFull) {
  if (faults_.Empty() || (whenFull && !BatchFull(faults_))) return;
  writer_->Push(std::exchange(faults_, writer_->Spare(FaultsTable())));
}

void Carregamento::SendBatch() {
  // The batch is reset even when nothing is pushed, so the next Line takes a fresh spare for the
  // current table.
  if (batch_ && !batch_->Empty() && !(failed_ && !pedido_.parcial)) writer_->Push(std::move(*batch_));
  batch_.reset();
}

std::optional<CargaConcluida> Carregamento::Conclui(bool passed, const std::string& algorithm,
                                                    const std::string& manifestDigest) {
  if (finished_) return std::nullopt;
  if (!passed && !pedido_.parcial) {
    Desiste();
    return std::nullopt;
  }
  try {
    SendBatch();
    SendFaults(false);
    // All rows and faults reach the writer and Finish runs before LoadsOf and Commit.
    writer_->Finish();
    record_.algoritmo = algorithm;
    record_.digestoManifesto = manifestDigest;
    // Only a partial load of a failed check is recorded as partial; done.parcial below reports the
    // request instead.
    record_.parcial = pedido_.parcial && !passed;
    record_.fim = LocalTimestamp();
    CargaConcluida done;
    done.substituidas = database_->LoadsOf(record_, id_);
    if (!done.substituidas.empty() && !pedido_.substitui) {
      const EarlierLoad& earlier = done.substituidas.front();
      throw ECargaRepetida(
          "banco de dados " + database_->Name() + ", tabela cargas: esta entrega já foi carregada (carga " +
          std::to_string(earlier.id) + ", em " + earlier.inicio + "); use --replace para carregá-la de novo");
    }
    // With substitui, the earlier loads of the same delivery are deleted in this same transaction;
    // without it, ECargaRepetida is thrown above and the catch rolls everything back.
    for (const EarlierLoad& earlier : done.substituidas) database_->DeleteLoad(earlier.id);
    database_->Commit(id_, record_);
    // Set only after Commit, so a throw from Commit still reaches Desiste.
    finished_ = true;
    done.id = id_;
    done.banco = database_->Name();
    done.linhas = record_.linhas;
    done.erros = faultCount_;
    done.parcial = pedido_.parcial;
    return done;
  } catch (...) {
    Desiste();
    throw;
  }
}

}  // namespace validador::load
