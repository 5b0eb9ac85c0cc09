/*
 * Checks the layout catalogue against a hand-written copy of each record type's layout: its
 * letter, file name, table name, field count, and the comma-separated lists of field names, type
 * codes and lengths. Each LayoutCase row drives the parameterised suite, and every list is read
 * through SplitLayoutList, whose behaviour the last group of cases pins down. The typed
 * RecordLayout table is then checked field by field to equal those same lists split. Separate
 * tests cover the lists' quirks: two extra names past the counted ones, an identification list
 * with no trailing comma, and one type list text shared by B and T.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "layout/LayoutTable.h"
#include "layout/UGlobal.h"
#include "support/TestNames.h"

namespace validador {
namespace {

// One record type as the delivery layouts describe it, position by position.
struct LayoutCase {
  // Every catalogue lookup and the typed table are keyed by this value.
  RecordTypeIndex type;
  // Besides being compared with LetraTipo, this becomes the suffix of each generated test name, so
  // the letters must differ between rows.
  char letra;
  const char* nomeArquivo;
  const char* nomeTabela;
  int qtdeCampos;
  // Names exactly as the catalogue writes them, so many keep the blank that followed a comma in
  // the list text.
  std::vector<std::string> nomes;
  // Each character becomes one expected single-character item, so the string's length must equal
  // qtdeCampos (13 characters for A).
  const char* tipos;  // one code per field
  // Compared as decimal text after std::to_string, since the catalogue's size list is text.
  std::vector<int> tamanhos;
};

// The catalogue's fields as written out by hand, one record type per block.
// clang-format off
const std::vector<LayoutCase>& LayoutCases() {
  // Built on the first call and kept for the whole run; the order of rows is the order of the
  // generated tests.
  static const std::vector<LayoutCase> cases = {
    {rtA, 'A', "A_CADASTRO_AGENCIAS.txt", "A_cadastro_agencia", 13,
     {"tipo_registro", " numero_banco", " numero_agencia", " nome_da_agencia",
      "endereco_agencia", " cidade_agencia", " estado_agencia", " cep_agencia",
      "telefone01_agencia", " telefone02_agencia", " telefone03_agencia",
      "data_abertura_agencia", " data_encerramento_agencia"},
     "SSSSSSSSSSSDD",
     {1, 3, 4, 50, 80, 40, 2, 8, 11, 11, 11, 8, 8}},
    {rtB, 'B', "B_CADASTRO_DEPOSITANTES_FAVORECIDOS.txt", "B_cad_deposit_favorecidos", 31,
     {"tipo_registro", " num_banco", " num_agencia", " num_conta", "codigo_do_titular",
      " tipo_de_conta", " tipo_de_titular", " nome_titular", "tipo_pessoa_titular",
      " cpf_cnpj_titular", " tipo_do_documento", "num_documento", " data_emissao_documento",
      " uf_documento", "orgao_emissor_documento", " endereco_titular", " cidade_titular",
      "estado_titular", " cep_titular", " telefone01_titular", "telefone02_titular",
      " telefone03_titular", " renda01_titular", "data_renda01_titular", " renda02_titular",
      " data_renda02_titular", "renda03_titular", " data_renda03_titular",
      " atividade_titular", "nome_pai_titular", " nome_mae_titular"},
     "SSSSSSSSSSSSDSSSSSSSSSNDNDNDSSS",
     {1, 3, 4, 20, 10, 1, 1, 80, 1, 14, 25, 20, 8, 2, 40, 80, 40, 2, 8, 11, 11, 11, 18, 8, 18,
      8, 18, 8, 40, 80, 80}},
    {rtC, 'C', "C_CADASTRO_CONTAS.txt", "C_cadastro_contas", 7,
     {"tipo_registro", " num_banco", " num_agencia", " num_conta", " tipo_de_conta",
      "data_abertura_conta", " data_encarramento_conta"},
     "SSSSNDD",
     {1, 3, 4, 20, 1, 8, 8}},
    {rtE, 'E', "E_EXTRATO_BANCARIO.txt", "E_extrato_bancario", 11,
     {"tipo_registro", " num_banco", " num_agencia", " num_conta", " tipo_de_conta",
      "codigo_chave_extrato", " descricao_historico", " data_lancamento", "num_documento",
      " valor_lancamento", " natureza_lancamento"},
     "SSSSSSSDNNS",
     {1, 3, 4, 20, 1, 10, 50, 8, 20, 18, 1}},
    {rtI, 'I', "I_IDENTIFICA_DADOS.txt", "I_identifica_dados", 16,
     {"tipo_reg", " num_caso", " num_banco", " nm_banco", " dt_geracao", " nm_analist",
      "tel_contat", " e_mail_cont", " a_qtde_reg", " b_qtde_reg", "c_qtde_reg", " e_qtde_reg",
      " i_qtde_reg", "o_qtde_reg", " t_qtde_reg", " y_qtde_reg"},
     "SSSSDSSSNNNNNNNN",
     {1, 50, 3, 200, 8, 80, 15, 40, 10, 10, 10, 10, 10, 10, 10, 10}},
    {rtO, 'O', "O_ORIGEM_DESTINO_RECURSOS.txt", "O_origem_destino_recursos", 19,
     {"tipo_registro", " num_banco", " num_agencia", " num_conta", " tipo_conta",
      "codigo_chave_extrato", " cpf_cnpj_benef_depos_1", " nome_benef_depos_1",
      "cpf_cnpj_benef_depos_2", " nome_benef_depos_2", "cpf_cnpj_benef_depos_3",
      " nome_benef_depos_3", " banco_origem_destino", "agencia_origem_destino",
      " conta_origem_destino", " num_documento", "valor_documento", " natureza_lancamento",
      " observacoes"},
     "SSSSSSSSSSSSSSSSNSS",
     {1, 3, 4, 20, 1, 10, 14, 80, 14, 80, 14, 80, 3, 4, 20, 20, 18, 1, 100}},
    {rtT, 'T', "T_CADASTRO_TITULARES.txt", "T_cadastro_titulares", 31,
     {"tipo_registro", " num_banco", " num_agencia", " num_conta", "codigo_do_titular",
      " tipo_de_conta", " tipo_de_titular", " nome_titular", "tipo_pessoa_titular",
      " cpf_cnpj_titular", " descricao_documento", "num_documento", " data_emissao_documento",
      " uf_documento", "orgao_emissor_documento", " endereco_titular", " cidade_titular",
      "estado_titular", " cep_titular", " telefone_titular1", "telefone_titular2",
      " telefone_titular3", " renda01_titular", "data_renda01_titular", " renda02_titular",
      " data_renda02_titular", "renda03_titular", " data_renda03_titular",
      " atividade_titular", "nome_pai_titular", " nome_mae_titular"},
     "SSSSSSSSSSSSDSSSSSSSSSNDNDNDSSS",
     {1, 3, 4, 20, 10, 1, 1, 80, 1, 14, 50, 20, 8, 2, 40, 80, 40, 2, 8, 11, 11, 11, 18, 8, 18,
      8, 18, 8, 40, 80, 80}},
    {rtY, 'Y', "Y_OBSERVACOES.txt", "Y_observacoes", 4,
     {"tipo_registro", " num_banco", " codigo_observacao", " descricao_observacao"},
     "SSSS",
     {1, 3, 10, 80}}};
  return cases;
}
// clang-format on

class LayoutCatalogueByType : public ::testing::TestWithParam<LayoutCase> {
 protected:
  // Held by reference, so every test reads the catalogue object itself rather than a copy.
  const LayoutCatalogue& catalogue = LayoutCatalogue::Instance();
};

TEST_P(LayoutCatalogueByType, LetterFileTableAndFieldCount) {
  const LayoutCase& c = GetParam();
  EXPECT_EQ(catalogue.LetraTipo(c.type), c.letra);
  EXPECT_EQ(catalogue.NomeArquivo(c.type), c.nomeArquivo);
  EXPECT_EQ(catalogue.NomeTabela(c.type), c.nomeTabela);
  EXPECT_EQ(catalogue.QtdeCampos(c.type), c.qtdeCampos);
}

// Each list is split into exactly qtdeCampos items and compared whole, so an extra, missing or
// reordered name, code or length fails the row.
TEST_P(LayoutCatalogueByType, SplitListsGiveEveryFieldNameCodeAndLength) {
  const LayoutCase& c = GetParam();
  EXPECT_EQ(SplitLayoutList(catalogue.ListaCampos(c.type), c.qtdeCampos), c.nomes);

  std::vector<std::string> expectedCodes;
  // Expands tipos one character at a time, for example "SSSSNDD" into seven one-letter strings for
  // C.
  for (const char* code = c.tipos; *code != '\0'; ++code) expectedCodes.emplace_back(1, *code);
  EXPECT_EQ(SplitLayoutList(catalogue.ListaTipos(c.type), c.qtdeCampos), expectedCodes);

  std::vector<std::string> expectedSizes;
  for (const int size : c.tamanhos) expectedSizes.push_back(std::to_string(size));
  EXPECT_EQ(SplitLayoutList(catalogue.ListaTamanhos(c.type), c.qtdeCampos), expectedSizes);
}

// The typed table is the catalogue's lists split by the program's own rule, row by row.
TEST_P(LayoutCatalogueByType, TypedTableIsTheListsSplit) {
  const LayoutCase& c = GetParam();
  const RecordLayout& table = RecordLayoutOf(c.type);
  EXPECT_EQ(table.type, c.type);
  EXPECT_EQ(table.letter, catalogue.LetraTipo(c.type));
  EXPECT_EQ(table.fileName, catalogue.NomeArquivo(c.type));
  EXPECT_EQ(table.tableName, catalogue.NomeTabela(c.type));
  const int count = catalogue.QtdeCampos(c.type);
  const std::vector<std::string> names = SplitLayoutList(catalogue.ListaCampos(c.type), count);
  const std::vector<std::string> codes = SplitLayoutList(catalogue.ListaTipos(c.type), count);
  const std::vector<std::string> sizes = SplitLayoutList(catalogue.ListaTamanhos(c.type), count);
  // ASSERT stops the test here, so the loop never indexes names, codes or sizes past their split
  // length.
  ASSERT_EQ(table.fields.size(), static_cast<std::size_t>(count));
  for (std::size_t i = 0; i < table.fields.size(); ++i) {
    const FieldRow& row = table.fields[i];
    SCOPED_TRACE(names[i]);
    EXPECT_EQ(row.name, names[i]);
    // The column drops at most one leading blank: " numero_banco" gives "numero_banco", and
    // "tipo_registro" stays as it is.
    EXPECT_EQ(row.column, names[i].front() == ' ' ? names[i].substr(1) : names[i]);
    // The field's type is cast to char and compared with the code, so the enum values must be the
    // code characters themselves, such as 'S', 'D' and 'N'.
    EXPECT_EQ(std::string(1, static_cast<char>(row.type)), codes[i]);
    // A size of 50 must print as "50", so the stored maximum length and the catalogue text agree
    // exactly.
    EXPECT_EQ(std::to_string(row.maxLength), sizes[i]);
  }
}

// A comma follows every field in these two lists, so the comma count equals the field count and
// the text ends in a comma. Splitting one past the count would give an empty item, as the "S,N,"
// case with 3 shows.
TEST_P(LayoutCatalogueByType, TypeAndSizeListsEndWithACommaAfterTheLastField) {
  const LayoutCase& c = GetParam();
  for (const std::string_view list : {catalogue.ListaTipos(c.type), catalogue.ListaTamanhos(c.type)}) {
    EXPECT_EQ(std::count(list.begin(), list.end(), ','), c.qtdeCampos) << list;
    EXPECT_EQ(list.back(), ',') << list;
  }
}

// Tests are named by the record letter, for example
// AllTypes/LayoutCatalogueByType.LetterFileTableAndFieldCount/A.
INSTANTIATE_TEST_SUITE_P(AllTypes, LayoutCatalogueByType, ::testing::ValuesIn(LayoutCases()),
                         [](const auto& paramInfo) { return std::string(1, paramInfo.param.letra); });

// For every type but I, the names list carries " id_carga" and " id_operacao" after the counted
// fields. Splitting at the field count must leave both out, and its last item must be the last
// counted name on its own, with no tail attached.
TEST(LayoutCatalogue, SevenColumnListsCarryTwoNamesThatAreNotTaken) {
  const LayoutCatalogue& catalogue = LayoutCatalogue::Instance();
  for (const RecordTypeIndex type : {rtA, rtB, rtC, rtE, rtO, rtT, rtY}) {
    const int count = catalogue.QtdeCampos(type);
    // Asking for two items more than the count reaches the two trailing names.
    const auto withTail = SplitLayoutList(catalogue.ListaCampos(type), count + 2);
    EXPECT_EQ(withTail[count], " id_carga") << type;
    EXPECT_EQ(withTail[count + 1], " id_operacao") << type;
    const auto taken = SplitLayoutList(catalogue.ListaCampos(type), count);
    EXPECT_EQ(taken.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(taken.back(), withTail[count - 1]);
  }
}

// I's names list has 15 commas for 16 names, so its last name ends the text, and the split still
// returns it whole, blank included.
TEST(LayoutCatalogue, IdentificationListEndsWithoutCommaOnItsSixteenthName) {
  const std::string_view list = LayoutCatalogue::Instance().ListaCampos(rtI);
  EXPECT_EQ(std::count(list.begin(), list.end(), ','), 15);
  EXPECT_EQ(SplitLayoutList(list, 16).back(), " y_qtde_reg");
}

// Equal text and the same data pointer show that both types refer to one stored string rather than
// two copies.
TEST(LayoutCatalogue, BAndTShareOneTypeListText) {
  const LayoutCatalogue& catalogue = LayoutCatalogue::Instance();
  EXPECT_EQ(catalogue.ListaTipos(rtB), catalogue.ListaTipos(rtT));
  EXPECT_EQ(catalogue.ListaTipos(rtB).data(), catalogue.ListaTipos(rtT).data());
}

// An input list, how many items to take, and the items expected back.
struct SplitCase {
  const char* list;
  int count;
  std::vector<std::string> items;
};

class SplitLayoutListCases : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitLayoutListCases, TakesItemsAsWritten) {
  EXPECT_EQ(SplitLayoutList(GetParam().list, GetParam().count), GetParam().items);
}

// In every row the result has exactly count items: items past count are dropped, and once the text
// runs out the remaining items are empty.
INSTANTIATE_TEST_SUITE_P(
    Lists, SplitLayoutListCases,
    ::testing::Values(SplitCase{"a, b,c", 3, {"a", " b", "c"}},  // blanks kept, last takes the rest
                      SplitCase{"a, b,c", 2, {"a", " b"}},       // items past count not taken
                      SplitCase{"S,N,", 2, {"S", "N"}},          // trailing comma leaves nothing used
                      SplitCase{"S,N,", 3, {"S", "N", ""}},      // ... and an empty item after it
                      SplitCase{" x ,  y", 2, {" x ", "  y"}},   // no blank removed anywhere
                      SplitCase{",,", 3, {"", "", ""}},          // empty items
                      SplitCase{"a", 3, {"a", "", ""}},          // nothing left after the last
                      SplitCase{"a,b", 0, {}}),
    [](const auto& paramInfo) { return testsupport::CaseName(paramInfo.index, paramInfo.param.list); });

}  // namespace
}  // namespace validador
