// A PostgreSQL load whose server goes away midway, and what messages show of a URI.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "load/Carregamento.h"
#include "load/DatabaseRows.h"
#include "load/LoadDatabase.h"
#include "load/PostgresDatabase.h"
#include "load/PostgresServer.h"
#include "load/RecordRow.h"

namespace validador::load {
namespace {

using testsupport::PostgresServer;

LoadRecord RecordOf(const std::string& caseNumber) {
  LoadRecord record;
  record.numCaso = caseNumber;
  record.numBanco = "001";
  record.inicio = LocalTimestamp();
  record.fim = record.inicio;
  return record;
}

RowBatch StatementRows(std::int64_t id, int count) {
  RowBatch batch(RecordTableOf(rtE));
  for (int n = 1; n <= count; ++n) {
    AppendRecordRow({rtE, id, "caso"}, "E\t001\t0001\t1\t1\t1\tDep\xf3sito\t05012024\t1\t1,00\tC", n, batch);
  }
  return batch;
}

TEST(PostgresLoad, ServerGoneMidwayEndsTheLoadAndKeepsNothing) {
  PostgresServer& server = PostgresServer::Instance();
  const std::string target = server.FreshDatabase();
  {
    const std::unique_ptr<LoadDatabase> database = OpenLoadDatabase(target);
    database->Begin();
    const std::int64_t id = database->AddLoad(RecordOf("caso"));
    database->Write(StatementRows(id, 100));
    server.Stop();
    EXPECT_THROW(database->Write(StatementRows(id, 100)), ELoadError);
    server.Start();
  }
  EXPECT_FALSE(testsupport::HasTable(target, "cargas"));
  EXPECT_FALSE(testsupport::HasTable(target, "e_extrato_bancario"));
}

// One COPY stays open while a table's batches follow one another, and ends when another
// table's batch or a statement comes: rows of tables written in turn all arrive, each in its
// own table, and the load's block range index finds them.
TEST(PostgresLoad, BatchesOfTablesInTurnAllArrive) {
  const std::string target = PostgresServer::Instance().FreshDatabase();
  {
    const std::unique_ptr<LoadDatabase> database = OpenLoadDatabase(target);
    database->Begin();
    const std::int64_t id = database->AddLoad(RecordOf("caso"));
    for (int turn = 0; turn < 3; ++turn) {
      database->Write(StatementRows(id, 10));
      database->Write(StatementRows(id, 5));
      RowBatch remark(RecordTableOf(rtY));
      AppendRecordRow({rtY, id, "caso"}, "Y\t001\t1\tobs", turn + 1, remark);
      database->Write(remark);
    }
    EXPECT_TRUE(database->LoadsOf(RecordOf("caso"), id).empty());  // a statement between batches
    database->Write(StatementRows(id, 7));
    database->Commit(id, RecordOf("caso"));
  }
  EXPECT_EQ(testsupport::QueryValue(target, "SELECT count(*) FROM e_extrato_bancario WHERE id_carga = 1"),
            "52");
  EXPECT_EQ(testsupport::QueryRows(target, "SELECT linha FROM y_observacoes ORDER BY linha"),
            (std::vector<testsupport::Row>{{"1"}, {"2"}, {"3"}}));
  EXPECT_EQ(testsupport::QueryValue(
                target, "SELECT indexdef FROM pg_indexes WHERE indexname = 'e_extrato_bancario_i1'"),
            "CREATE INDEX e_extrato_bancario_i1 ON public.e_extrato_bancario USING brin (id_carga)");
}

TEST(PostgresLoad, TextsAreSentExactly) {
  const std::string target = PostgresServer::Instance().FreshDatabase();
  const std::unique_ptr<LoadDatabase> database = OpenLoadDatabase(target);
  database->Begin();
  RowBatch batch(RecordTableOf(rtY));
  // Backslashes, a line feed inside a field and a lone CR: COPY's own characters, escaped.
  AppendRecordRow({rtY, 1, "c\\aso"}, "Y\t001\t1\ta\\b\nc\rd\\N", 1, batch);
  database->Write(batch);
  database->Commit(database->AddLoad(RecordOf("caso")), RecordOf("caso"));
  EXPECT_EQ(testsupport::QueryRows(target, "SELECT descricao_observacao, id_operacao FROM y_observacoes"),
            (std::vector<testsupport::Row>{{"a\\b\nc\rd\\N", "c\\aso"}}));
}

TEST(PostgresLoad, KeysCompareByteByByteOtherTextsInTheDatabasesOrder) {
  const std::string target = PostgresServer::Instance().FreshDatabase();
  const std::unique_ptr<LoadDatabase> database = OpenLoadDatabase(target);
  database->Begin();
  database->Commit(database->AddLoad(RecordOf("caso")), RecordOf("caso"));
  EXPECT_EQ(testsupport::QueryRows(
                target,
                "SELECT column_name, coalesce(collation_name, '') FROM information_schema.columns "
                "WHERE table_name = 'e_extrato_bancario' AND column_name IN "
                "('num_conta', 'num_agencia', 'num_banco', 'num_documento', 'descricao_historico') "
                "ORDER BY column_name"),
            (std::vector<testsupport::Row>{{"descricao_historico", ""},
                                           {"num_agencia", "C"},
                                           {"num_banco", "C"},
                                           {"num_conta", "C"},
                                           {"num_documento", "C"}}));
}

TEST(PostgresLoad, MessagesNeverShowThePassword) {
  EXPECT_EQ(UriWithoutPassword("postgresql://ana:segredo@servidor:5433/casos"),
            "postgresql://ana@servidor:5433/casos");
  EXPECT_EQ(UriWithoutPassword("postgresql:///casos?host=/tmp/x&password=segredo"),
            "postgresql:///tmp/x/casos");
  try {
    OpenLoadDatabase("postgresql://ana:segredo@/casos?host=/nenhuma/pasta");
    ADD_FAILURE() << "connected";
  } catch (const ELoadError& error) {
    const std::string message = error.what();
    EXPECT_EQ(message.find("segredo"), std::string::npos) << message;
    EXPECT_EQ(message.rfind("banco de dados postgresql://ana@", 0), 0u) << message;
  }
}

}  // namespace
}  // namespace validador::load
