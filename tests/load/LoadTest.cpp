// The load of a checked delivery into a real database, SQLite and PostgreSQL alike: every
// line as delivered and typed, one transaction, a delivery loaded once, a partial load.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "base/Cp1252.h"
#include "load/Carregamento.h"
#include "load/DatabaseRows.h"
#include "load/LoadDatabase.h"
#include "load/LoadTables.h"
#ifdef VALIDADOR_TEST_POSTGRES
#include "load/PostgresServer.h"
#endif
#include "support/Delivery.h"
#include "validation/check/Carga.h"

namespace validador::load {
namespace {

using testsupport::Delivery;
using testsupport::Fields;
using testsupport::Join;
using testsupport::QueryRows;
using testsupport::QueryValue;
using testsupport::Row;
using testsupport::ValidRecord;

enum class Engine { Sqlite, Postgres };

struct LoadRun {
  ComandoResultado result = ComandoResultado::Concluido;
  bool passed = false;
  std::optional<CargaConcluida> done;
  std::string error;  // the load's error, when it ended in one
  std::string log;    // the check's error lines, for a failure's message
};

struct LoadOptions {
  bool partial = false;
  bool replace = false;
};

// A load as the command line runs it: the check of the folder with the load beside it.
LoadRun LoadOf(const Delivery& delivery, const std::string& target, LoadOptions options = {}) {
  LoadRun run;
  Carga carga;
  carga.edtNrCaso = delivery.caso;
  carga.edtNrBanco = delivery.bank;
  carga.dlb1 = delivery.dir.Path().string();
  if (options.partial) carga.ListagemPedida = 0;
  PedidoDeCarga pedido{Cp1252ToUtf8(delivery.caso), Cp1252ToUtf8(delivery.bank), carga.dlb1, options.partial,
                       options.replace};
  try {
    Carregamento load(OpenLoadDatabase(target), pedido);
    carga.Alimentacao = &load;
    run.result = carga.AbreArquivos();
    carga.Alimentacao = nullptr;
    run.passed = run.result == ComandoResultado::Concluido && !carga.Log.HasErrorLine();
    for (const LogLine& line : carga.Log.Lines()) {
      if (line.style == LogStyle::Error) run.log += Cp1252ToUtf8(line.text) + "\n";
    }
    if (!carga.Verificacao.has_value()) {
      ADD_FAILURE() << "the check left no verification\n" << run.log;
      return run;
    }
    run.done = load.Conclui(run.passed, carga.Verificacao->algoritmo, carga.DigestoDoManifesto());
  } catch (const ELoadError& error) {
    run.error = error.what();
  }
  return run;
}

std::string Utf8(const std::string& cp1252) { return Cp1252ToUtf8(cp1252); }

class LoadTest : public ::testing::TestWithParam<Engine> {
 protected:
  void SetUp() override {
#ifdef VALIDADOR_TEST_POSTGRES
    target = GetParam() == Engine::Sqlite ? delivery.dir.File("carga.sqlite")
                                          : testsupport::PostgresServer::Instance().FreshDatabase();
#else
    target = delivery.dir.File("carga.sqlite");
#endif
  }

  std::string Count(const std::string& table, const std::string& where = "") const {
    return QueryValue(target, "SELECT count(*) FROM " + table + (where.empty() ? "" : " WHERE " + where));
  }

  // Every table's rows, for comparing a database before and after.
  std::vector<std::vector<Row>> Everything() const {
    std::vector<std::vector<Row>> tables;
    for (const LoadTable* table : AllLoadTables()) {
      if (!testsupport::HasTable(target, table->name)) continue;
      tables.push_back(QueryRows(target, "SELECT * FROM " + table->name + " ORDER BY 1, 2"));
    }
    return tables;
  }

  Delivery delivery{"2024.0042-7", "987", 4};
  std::string target;
};

TEST_P(LoadTest, EveryLineAsDeliveredWithItsTypedValues) {
  delivery.WriteLines(rtE,
                      {Join(ValidRecord(rtE, "987", 0)), Join(ValidRecord(rtE, "987", 1)),
                       "E\t987\t0001\t00010002\t1\t000003\tPIX recebido  de  Ana\t5012024\t42\t-0,5\tC"});
  delivery.WriteHeader();
  const LoadRun run = LoadOf(delivery, target);
  if (!run.done.has_value()) FAIL() << "run.done is empty\n" << run.error << run.log;
  EXPECT_EQ(run.done->linhas, (std::array<std::int64_t, kRecordTypes>{4, 4, 4, 3, 1, 4, 4, 4}));
  const std::string id = std::to_string(run.done->id);

  const std::vector<Row> rows =
      QueryRows(target,
                "SELECT tipo_registro, num_conta, descricao_historico, data_lancamento, "
                "valor_lancamento, linha, id_carga, id_operacao, data_lancamento_dt, "
                "CAST(valor_lancamento_num AS TEXT), num_documento_num "
                "FROM e_extrato_bancario ORDER BY linha");
  ASSERT_EQ(rows.size(), 3u);
  const Fields first = ValidRecord(rtE, "987", 0);
  EXPECT_EQ(rows[0][0], "E");
  EXPECT_EQ(rows[0][1], first[3]);
  EXPECT_EQ(rows[0][2], Utf8(first[6]));  // "Depósito em espécie", in UTF-8
  EXPECT_EQ(rows[0][3], "05062023");
  EXPECT_EQ(rows[0][4], "1500,75");
  EXPECT_EQ(rows[0][5], "1");
  EXPECT_EQ(rows[0][6], id);
  EXPECT_EQ(rows[0][7], "2024.0042-7");
  EXPECT_EQ(rows[0][8], "2023-06-05");
  EXPECT_EQ(rows[0][9], "1500.75");
  // Never trimmed or squeezed; a date of seven digits; a negative amount.
  EXPECT_EQ(rows[2][2], "PIX recebido  de  Ana");
  EXPECT_EQ(rows[2][8], "2024-01-05");
  EXPECT_EQ(rows[2][9], "-0.5");
  EXPECT_EQ(rows[2][10], "42");

  // An empty field stays empty, and its typed column is NULL.
  const std::vector<Row> agencies =
      QueryRows(target,
                "SELECT telefone02_agencia, data_encerramento_agencia, data_encerramento_agencia_dt, "
                "data_abertura_agencia_dt FROM a_cadastro_agencia WHERE linha = 1");
  ASSERT_EQ(agencies.size(), 1u);
  EXPECT_EQ(agencies[0], (Row{"", "", std::nullopt, "2000-01-01"}));

  // The identification file is a table too, and the load is recorded.
  EXPECT_EQ(Count("i_identifica_dados"), "1");
  const std::vector<Row> loads = QueryRows(
      target,
      "SELECT id_carga, num_caso, num_banco, algoritmo, digesto_manifesto, linhas_e_extrato_bancario, "
      "CAST(parcial AS TEXT), fim IS NOT NULL FROM cargas");
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0][0], id);
  EXPECT_EQ(loads[0][1], "2024.0042-7");
  EXPECT_EQ(loads[0][2], "987");
  EXPECT_EQ(loads[0][3], "md5");
  const std::optional<std::string>& manifestDigest = loads[0][4];
  if (!manifestDigest.has_value()) FAIL() << "digesto_manifesto is NULL";
  EXPECT_EQ(manifestDigest->size(), 32u);
  EXPECT_EQ(loads[0][5], "3");
  EXPECT_TRUE(loads[0][6] == "0" || loads[0][6] == "false");
  EXPECT_TRUE(loads[0][7] == "1" || loads[0][7] == "t");
}

// Random valid statement lines: the text read back is the text delivered, the typed values
// are the ones the text means.
TEST_P(LoadTest, RandomValidLinesReadBackExactly) {
  std::mt19937 random(20241213);
  const std::string letters = Utf8ToCp1252("abcdefghijklmnopqrstuvwxyzÁÉÍÓÚáéíóúçãõâêô ");
  std::vector<std::string> lines;
  std::vector<Fields> records;
  for (int n = 0; n < 300; ++n) {
    Fields record = ValidRecord(rtE, "987", n);
    std::string text(1 + random() % 40, 'x');
    for (char& c : text) c = letters[random() % letters.size()];
    if (text.front() == ' ') text.front() = 'a';
    if (text.back() == ' ') text.back() = 'z';
    record[6] = text;
    const int day = 1 + static_cast<int>(random() % 28);
    const int month = 1 + static_cast<int>(random() % 12);
    record[7] = (day < 10 && n % 2 == 0 ? std::to_string(day) : (day < 10 ? "0" : "") + std::to_string(day)) +
                (month < 10 ? "0" : "") + std::to_string(month) + "2023";
    const int cents = static_cast<int>(random() % 10000000);
    record[9] =
        std::to_string(cents / 100) + "," + (cents % 100 < 10 ? "0" : "") + std::to_string(cents % 100);
    records.push_back(record);
    lines.push_back(Join(record));
  }
  delivery.WriteLines(rtE, lines);
  delivery.WriteHeader();
  // Small blocks read by several threads: lines cross blocks, and are gathered.
  const ScanTuning tuning = CurrentScanTuning();
  SetScanTuning({.blockSize = 97, .blocksInMemory = 5, .judgingThreads = 2});
  const LoadRun run = LoadOf(delivery, target);
  SetScanTuning(tuning);
  if (!run.done.has_value()) FAIL() << "run.done is empty\n" << run.error << run.log;
  const std::vector<Row> rows =
      QueryRows(target,
                "SELECT descricao_historico, data_lancamento, data_lancamento_dt, valor_lancamento, "
                "CAST(ROUND(valor_lancamento_num * 100) AS INTEGER) FROM e_extrato_bancario ORDER BY linha");
  ASSERT_EQ(rows.size(), records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    const Fields& record = records[i];
    EXPECT_EQ(rows[i][0], Utf8(record[6])) << i;
    EXPECT_EQ(rows[i][1], record[7]) << i;
    const std::string& date = record[7];
    const std::size_t dayLength = date.size() - 6;
    const std::string iso =
        "2023-" + date.substr(dayLength, 2) + "-" + (dayLength == 1 ? "0" : "") + date.substr(0, dayLength);
    EXPECT_EQ(rows[i][2], iso) << i;
    EXPECT_EQ(rows[i][3], record[9]) << i;
    std::string cents = record[9];
    cents.erase(cents.find(','), 1);
    EXPECT_EQ(std::stoll(rows[i][4].value_or("-1")), std::stoll(cents)) << i;
  }
}

// Rows go to the database in batches of a few thousand: past the first batch, every row
// still carries its own load and case, and a later load its own.
TEST_P(LoadTest, RowsPastTheFirstBatchKeepTheirLoadAndCase) {
  constexpr int kLines = 9000;
  std::vector<std::string> lines;
  for (int n = 0; n < kLines; ++n)
    lines.push_back(n % 2 == 0 ? Join(ValidRecord(rtE, "987", n)) : "E\t987\tfaltam campos");
  delivery.WriteLines(rtE, lines);
  delivery.WriteHeader();
  const LoadRun partial = LoadOf(delivery, target, {.partial = true});
  if (!partial.done.has_value()) FAIL() << "partial.done is empty\n" << partial.error << partial.log;

  Delivery other("2023.0001", "987", 2);
  std::vector<std::string> valid;
  for (int n = 0; n < kLines; ++n) valid.push_back(Join(ValidRecord(rtE, "987", n)));
  other.WriteLines(rtE, valid);
  other.WriteHeader();
  const LoadRun full = LoadOf(other, target);
  if (!full.done.has_value()) FAIL() << "full.done is empty\n" << full.error << full.log;

  const std::string half = std::to_string(kLines / 2);
  const std::string first = std::to_string(partial.done->id);
  const std::string second = std::to_string(full.done->id);
  EXPECT_EQ(Count("e_extrato_bancario", "id_carga = " + first + " AND id_operacao = '2024.0042-7'"), half);
  EXPECT_EQ(Count("erros_carga", "id_carga = " + first), half);
  EXPECT_EQ(Count("e_extrato_bancario", "id_carga = " + second + " AND id_operacao = '2023.0001'"),
            std::to_string(kLines));
  EXPECT_EQ(Count("e_extrato_bancario"), std::to_string(kLines + kLines / 2));
  EXPECT_EQ(Count("erros_carga"), half);
}

TEST_P(LoadTest, FaultyDeliveryLoadsNothingAndLeavesTheDatabaseAsItWas) {
  Delivery other("2023.0001", "987", 2);
  ASSERT_TRUE(LoadOf(other, target).done);
  const auto before = Everything();

  delivery.WriteLines(rtE, {Join(ValidRecord(rtE, "987", 0)), "E\t987\tfaltam campos"});
  delivery.WriteHeader();
  const LoadRun run = LoadOf(delivery, target);
  EXPECT_FALSE(run.passed);
  EXPECT_FALSE(run.done);
  EXPECT_EQ(run.error, "");
  EXPECT_EQ(Everything(), before);
}

TEST_P(LoadTest, PartialLoadTakesTheLinesWithNoFaultAndTheFaults) {
  Fields wrongDate = ValidRecord(rtE, "987", 1);
  wrongDate[7] = "31042024";
  delivery.WriteLines(rtE, {Join(ValidRecord(rtE, "987", 0)), Join(wrongDate), "E\t987\tfaltam campos",
                            Join(ValidRecord(rtE, "987", 3))});
  delivery.WriteHeader();
  delivery.Remove(rtY);
  const LoadRun run = LoadOf(delivery, target, {.partial = true});
  if (!run.done.has_value()) FAIL() << "run.done is empty\n" << run.error << run.log;
  EXPECT_FALSE(run.passed);
  EXPECT_TRUE(run.done->parcial);
  EXPECT_EQ(QueryRows(target, "SELECT linha FROM e_extrato_bancario ORDER BY linha"),
            (std::vector<Row>{{"1"}, {"4"}}));
  EXPECT_EQ(Count("y_observacoes"), "0");
  const std::vector<Row> faults = QueryRows(target,
                                            "SELECT tabela, arquivo, linha, regra, coluna, campo, mensagem, "
                                            "valor FROM erros_carga ORDER BY tabela, linha");
  ASSERT_EQ(faults.size(), 3u);
  EXPECT_EQ(faults[0], (Row{"e_extrato_bancario", "E_EXTRATO_BANCARIO.txt", "2", "campo", "8",
                            "data_lancamento", "Dia inválido", "31042024"}));
  EXPECT_EQ(faults[1][2], "3");
  EXPECT_EQ(faults[1][3], "campos");
  EXPECT_EQ(faults[1][4], std::nullopt);
  EXPECT_EQ(faults[2][0], "y_observacoes");
  EXPECT_EQ(faults[2][2], "0");
  EXPECT_EQ(faults[2][3], "arquivo");
  EXPECT_EQ(QueryValue(target, "SELECT CAST(parcial AS TEXT) FROM cargas"),
            GetParam() == Engine::Sqlite ? "1" : "true");
}

TEST_P(LoadTest, SecondLoadIsRefusedAndReplaceLoadsItAgain) {
  const LoadRun first = LoadOf(delivery, target);
  if (!first.done.has_value()) FAIL() << "first.done is empty\n" << first.error;
  const auto before = Everything();

  const LoadRun again = LoadOf(delivery, target);
  EXPECT_FALSE(again.done);
  EXPECT_NE(
      again.error.find("esta entrega já foi carregada (carga " + std::to_string(first.done->id) + ", em "),
      std::string::npos)
      << again.error;
  EXPECT_NE(again.error.find("tabela cargas"), std::string::npos);
  EXPECT_EQ(Everything(), before);

  const LoadRun replaced = LoadOf(delivery, target, {.replace = true});
  if (!replaced.done.has_value()) FAIL() << "replaced.done is empty\n" << replaced.error;
  ASSERT_EQ(replaced.done->substituidas.size(), 1u);
  EXPECT_EQ(replaced.done->substituidas[0].id, first.done->id);
  EXPECT_EQ(Count("cargas"), "1");
  EXPECT_EQ(Count("e_extrato_bancario"), "4");
  EXPECT_EQ(Count("e_extrato_bancario", "id_carga = " + std::to_string(replaced.done->id)), "4");

  // Another delivery of the same case (a file resent) is another load.
  delivery.WriteLines(rtY, {Join(ValidRecord(rtY, "987", 7))});
  delivery.WriteHeader();
  const LoadRun resent = LoadOf(delivery, target);
  ASSERT_TRUE(resent.done) << resent.error << resent.log;
  EXPECT_EQ(Count("cargas"), "2");
}

#ifdef VALIDADOR_TEST_POSTGRES
#define VALIDADOR_LOAD_ENGINES Engine::Sqlite, Engine::Postgres
#else
#define VALIDADOR_LOAD_ENGINES Engine::Sqlite
#endif
INSTANTIATE_TEST_SUITE_P(Engines, LoadTest, ::testing::Values(VALIDADOR_LOAD_ENGINES),
                         [](const ::testing::TestParamInfo<Engine>& paramInfo) {
                           return paramInfo.param == Engine::Sqlite ? std::string("Sqlite")
                                                                    : std::string("Postgres");
                         });

}  // namespace
}  // namespace validador::load
