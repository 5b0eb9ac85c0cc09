// The tables a delivery is loaded into, as the layout table makes them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "layout/LayoutTable.h"
#include "load/LoadDatabase.h"
#include "load/LoadTables.h"

namespace validador::load {
namespace {

std::vector<std::string> NamesOf(const LoadTable& table) {
  std::vector<std::string> names;
  names.reserve(table.columns.size());
  for (const LoadColumn& column : table.columns) names.push_back(column.name);
  return names;
}

TEST(LoadTables, StatementTableHasTheFieldsThenTheLoadColumnsThenTheTypedOnes) {
  const LoadTable& table = RecordTableOf(rtE);
  EXPECT_EQ(table.name, "e_extrato_bancario");
  EXPECT_EQ(NamesOf(table),
            (std::vector<std::string>{"tipo_registro", "num_banco", "num_agencia", "num_conta",
                                      "tipo_de_conta", "codigo_chave_extrato", "descricao_historico",
                                      "data_lancamento", "num_documento", "valor_lancamento",
                                      "natureza_lancamento", "linha", "id_carga", "id_operacao",
                                      "data_lancamento_dt", "num_documento_num", "valor_lancamento_num"}));
}

TEST(LoadTables, EveryRecordTypeHasATableWithDistinctPlainColumns) {
  std::set<std::string> tableNames;
  for (int i = 0; i < static_cast<int>(kRecordTypes); ++i) {
    const auto type = static_cast<RecordTypeIndex>(i);
    const LoadTable& table = RecordTableOf(type);
    const RecordLayout& layout = RecordLayoutOf(type);
    tableNames.insert(table.name);
    const std::vector<std::string> names = NamesOf(table);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << table.name;
    ASSERT_GE(names.size(), layout.fields.size() + 3);
    for (std::size_t f = 0; f < layout.fields.size(); ++f) EXPECT_EQ(names[f], layout.fields[f].column);
    for (const std::vector<std::string>& index : table.indexes) {
      for (const std::string& column : index) {
        EXPECT_NE(std::find(names.begin(), names.end(), column), names.end()) << table.name << " " << column;
      }
    }
  }
  EXPECT_EQ(tableNames.size(), kRecordTypes);
  EXPECT_TRUE(tableNames.contains("i_identifica_dados"));
}

TEST(LoadTables, AnalystsKeysAreIndexed) {
  // Account keys begin with the account and end with the bank, which every row of a delivery
  // shares: an index that began with it would be slow to build.
  const struct {
    RecordTypeIndex type;
    std::vector<std::string> key;
  } cases[] = {
      {rtE, {"num_conta", "num_agencia", "num_banco"}},
      {rtE, {"num_documento"}},
      {rtA, {"numero_agencia", "numero_banco"}},
      {rtO, {"num_conta", "num_agencia", "num_banco"}},
      {rtO, {"conta_origem_destino", "agencia_origem_destino", "banco_origem_destino"}},
      {rtO, {"cpf_cnpj_benef_depos_3"}},
      {rtT, {"cpf_cnpj_titular"}},
  };
  for (const auto& [type, key] : cases) {
    const LoadTable& table = RecordTableOf(type);
    EXPECT_NE(std::find(table.indexes.begin(), table.indexes.end(), key), table.indexes.end())
        << table.name << " " << key.front();
  }
  const std::vector<std::string> statements = CreateIndexStatements(RecordTableOf(rtO), true);
  for (const std::string& statement : statements) {
    // PostgreSQL cuts names past 63 bytes: two cut alike would leave one index out.
    const std::size_t open = statement.find('"');
    EXPECT_LT(statement.find('"', open + 1) - open - 1, 64u) << statement;
  }
}

// The load's own column: a block range index in PostgreSQL (a load's rows lie together), a
// tree in SQLite, which has no other kind; keys are trees in both.
TEST(LoadTables, RowsOfALoadAreFoundByABlockRangeIndexInPostgres) {
  for (const LoadTable* table : AllLoadTables()) {
    if (table == &LoadsTable()) continue;  // its id is its key
    const std::string quoted = Quoted(table->name);
    EXPECT_EQ(CreateIndexStatements(*table, true).front(), "CREATE INDEX IF NOT EXISTS " +
                                                               Quoted(table->name + "_i1") + " ON " + quoted +
                                                               " USING brin (\"id_carga\")");
    EXPECT_EQ(
        CreateIndexStatements(*table, false).front(),
        "CREATE INDEX IF NOT EXISTS " + Quoted(table->name + "_i1") + " ON " + quoted + " (\"id_carga\")");
    for (const std::string& key : CreateIndexStatements(*table, true)) {
      if (key.find("id_carga") == std::string::npos) {
        EXPECT_EQ(key.find("brin"), std::string::npos) << key;
      }
    }
  }
}

TEST(LoadTables, CreateStatementsQuoteEveryIdentifier) {
  EXPECT_EQ(
      CreateTableStatement(FaultsTable(), true),
      "CREATE TABLE IF NOT EXISTS \"erros_carga\" (\"id_carga\" BIGINT, \"tabela\" TEXT COLLATE \"C\", "
      "\"arquivo\" TEXT, "
      "\"linha\" BIGINT, \"regra\" TEXT, \"coluna\" BIGINT, \"campo\" TEXT, \"mensagem\" TEXT, \"valor\" "
      "TEXT)");
  EXPECT_NE(CreateTableStatement(LoadsTable(), false).find("\"id_carga\" INTEGER PRIMARY KEY AUTOINCREMENT"),
            std::string::npos);
  // SQLite compares texts byte by byte already: no collation is named there.
  EXPECT_EQ(CreateTableStatement(FaultsTable(), false).find("COLLATE"), std::string::npos);
}

}  // namespace
}  // namespace validador::load
