#pragma once
// A delivery loaded into a database by the same read that checks it: the check hands each
// file's lines over (CargaFeed), they are made into rows and written by a writer thread,
// all in one transaction. It commits only when the check passed (or, for a partial load,
// the lines with no fault and the faults); anything else leaves the database as it was.
// A delivery is known by its case, its bank and its manifest's digest: it is loaded once.

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "layout/UGlobal.h"
#include "load/LoadDatabase.h"
#include "load/LoadWriter.h"
#include "load/RowBatch.h"
#include "validation/check/CargaFeed.h"

namespace validador::load {

struct PedidoDeCarga {
  std::string caso;  // the typed case number (UTF-8): also each row's id_operacao
  std::string banco;
  std::string pasta;
  bool parcial = false;    // load the lines with no fault, and the faults
  bool substitui = false;  // replace an earlier load of the same delivery
};

// What a committed load wrote.
struct CargaConcluida {
  std::int64_t id = 0;
  std::string banco;  // the database's name, as messages show it
  std::array<std::int64_t, kRecordTypes> linhas{};
  std::int64_t erros = 0;  // rows of erros_carga
  bool parcial = false;
  std::vector<EarlierLoad> substituidas;
};

// A second load of the same delivery, refused: nothing was changed.
class ECargaRepetida : public ELoadError {
 public:
  using ELoadError::ELoadError;
};

class Carregamento final : public CargaFeed {
 public:
  // Begins the transaction and the load's row in `cargas`. Throws ELoadError.
  Carregamento(std::unique_ptr<LoadDatabase> database, PedidoDeCarga pedido);
  // Without Conclui: everything is undone.
  ~Carregamento() override;
  Carregamento(const Carregamento&) = delete;
  Carregamento& operator=(const Carregamento&) = delete;

  void FileBegins(RecordTypeIndex type, std::string_view nameOnDisk) override;
  void Line(std::string_view line, bool cut) override;
  void LineFault(const ListingRow& row) override;
  void FileJudged(const FileVerdict& verdict) override;

  // The check's end: `passed` when it found no fault, with its algorithm and the manifest's
  // digest. Commits
  // what a load of that outcome keeps, or undoes everything and returns nullopt (a check
  // with faults, not partial). Throws ECargaRepetida or ELoadError, having undone everything.
  std::optional<CargaConcluida> Conclui(bool passed, const std::string& algorithm,
                                        const std::string& manifestDigest);
  // Undoes everything.
  void Desiste() noexcept;

  const LoadDatabase& Database() const { return *database_; }

 private:
  void SendBatch();
  void SendFaults(bool whenFull);
  void AddFault(const ListingRow& row);
  bool LineHasFault(std::int64_t line);

  std::unique_ptr<LoadDatabase> database_;
  PedidoDeCarga pedido_;
  LoadRecord record_;
  std::int64_t id_ = 0;
  std::unique_ptr<LoadWriter> writer_;
  bool finished_ = false;

  // The file being read.
  RecordTypeIndex type_ = rtA;
  std::string fileName_;
  std::int64_t line_ = 0;
  std::deque<std::int64_t> faultyLines_;  // lines a row came for, not yet reached
  std::optional<RowBatch> batch_;
  RowBatch faults_;
  std::int64_t faultCount_ = 0;
  bool failed_ = false;  // a file failed its check: a load that is not partial keeps nothing
};

// The date and time now, local, as "2024-01-05T13:45:10".
std::string LocalTimestamp();

}  // namespace validador::load
