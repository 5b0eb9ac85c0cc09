/*
 * Builds, at compile time, one RecordLayout per record type by splitting the catalogue's three
 * comma-separated lists and pairing item k of each into a FieldRow, with a rule picked from the
 * field's name, table and place. RowsOf runs once per type, WellFormed checks every resulting row
 * in a static_assert, and Layout joins the rows with the type's letter and names; RecordLayoutOf
 * only indexes the finished table.
 */
#include "layout/LayoutTable.h"

#include <array>
#include <cstddef>

#include "layout/CatalogueTexts.h"

namespace validador {
namespace {

using namespace std::string_view_literals;

// Item k of a comma-separated list, as written: the text before the next comma (a
// leading blank kept), the last one the whole rest when no comma is left.
constexpr std::string_view ListItem(std::string_view list, std::size_t k) {
  // Each pass drops the text through the next comma, so item 1 of "1,3,4," skips "1," and yields
  // "3".
  for (; k > 0; --k) list.remove_prefix(list.find(',') + 1);
  const std::size_t comma = list.find(',');
  return comma == std::string_view::npos ? list : list.substr(0, comma);
}

constexpr int DecimalOf(std::string_view text) {
  int value = 0;
  // Digits accumulate left to right, so "80" gives 8 * 10 + 0 = 80; the trailing comma of the
  // lengths list never gets here because ListItem stops before it.
  for (const char digit : text) value = value * 10 + (digit - '0');
  return value;
}

constexpr std::string_view ColumnOf(std::string_view name) {
  return name.starts_with(' ') ? name.substr(1) : name;
}

constexpr bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  for (const std::string_view candidate : names) {
    if (name == candidate) return true;
  }
  return false;
}

// Which rule a field falls under, by its name as written (the blank before it counts) and,
// for two of them, by its table and place.
constexpr FieldRule RuleOf(std::string_view table, std::string_view name, std::size_t place) {
  // Checks run in this order and the first match wins; NaturezaLancamento applies only in the E
  // and O tables, while the other names match in any table, with or without the blank as the lists
  // write them.
  if (IsOneOf(table, {"E_extrato_bancario"sv, "O_origem_destino_recursos"sv}) &&
      IsOneOf(name, {" natureza_lancamento"sv, "natureza_lancamento"sv})) {
    return FieldRule::NaturezaLancamento;
  }
  if (IsOneOf(name, {" tipo_de_conta"sv, "tipo_de_conta"sv, " tipo_conta"sv, "tipo_conta"sv})) {
    return FieldRule::TipoConta;
  }
  if (name == " tipo_de_titular"sv) return FieldRule::TipoTitular;
  if (IsOneOf(name, {" numero_banco"sv, " numero_agencia"sv, " num_banco"sv, " num_agencia"sv, " num_conta"sv,
                     "codigo_chave_extrato"sv})) {
    return FieldRule::SoDigitos;
  }
  if (IsOneOf(name, {" valor_lancamento"sv, "valor_documento"sv})) return FieldRule::Valor;
  // Places 22 to 27 of B are renda01_titular through data_renda03_titular.
  if (table == "B_cad_deposit_favorecidos"sv && place >= 22 && place <= 27) return FieldRule::RendaOpcional;
  return FieldRule::None;
}

template <RecordTypeIndex Type>
constexpr auto RowsOf() {
  constexpr const catalogue::CatalogueTexts& texts = catalogue::kCatalogueTexts[Type];
  // The row count comes from qtdeCampos, not from the list lengths: A's names list has fifteen
  // items, but only the first thirteen become rows, so id_carga and id_operacao are never fields.
  std::array<FieldRow, static_cast<std::size_t>(texts.qtdeCampos)> rows{};
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const std::string_view name = ListItem(texts.listaCampos, k);
    const std::string_view code = ListItem(texts.listaTipos, k);
    // For A and k = 1 this gives name " numero_banco", column "numero_banco", type 'S', length 3
    // and rule SoDigitos.
    rows[k] = FieldRow{name, ColumnOf(name), static_cast<FieldType>(code.front()),
                       DecimalOf(ListItem(texts.listaTamanhos, k)), RuleOf(texts.nomeTabela, name, k)};
  }
  return rows;
}

constexpr bool WellFormed(std::span<const FieldRow> rows) {
  for (const FieldRow& row : rows) {
    if (row.name.empty() || row.maxLength <= 0) return false;
    if (row.type != FieldType::Text && row.type != FieldType::Numeric && row.type != FieldType::Date)
      return false;
  }
  return true;
}

constexpr auto kRowsA = RowsOf<rtA>();
constexpr auto kRowsB = RowsOf<rtB>();
constexpr auto kRowsC = RowsOf<rtC>();
constexpr auto kRowsE = RowsOf<rtE>();
constexpr auto kRowsI = RowsOf<rtI>();
constexpr auto kRowsO = RowsOf<rtO>();
constexpr auto kRowsT = RowsOf<rtT>();
constexpr auto kRowsY = RowsOf<rtY>();
// A row failing WellFormed stops the build, so a bad type code or a zero length in the texts never
// reaches run time.
static_assert(WellFormed(kRowsA) && WellFormed(kRowsB) && WellFormed(kRowsC) && WellFormed(kRowsE) &&
                  WellFormed(kRowsI) && WellFormed(kRowsO) && WellFormed(kRowsT) && WellFormed(kRowsY),
              "every field of the catalogue has a name, a type code and a positive length");

constexpr RecordLayout Layout(RecordTypeIndex type, std::span<const FieldRow> fields) {
  const catalogue::CatalogueTexts& texts = catalogue::kCatalogueTexts[type];
  return RecordLayout{type, texts.letraTipo, texts.nomeArquivo, texts.nomeTabela, fields};
}

// The entries follow enum order, rtA through rtY, because RecordLayoutOf uses the enum value as
// the index.
constexpr std::array<RecordLayout, kRecordTypeCount> kTable = {
    Layout(rtA, kRowsA), Layout(rtB, kRowsB), Layout(rtC, kRowsC), Layout(rtE, kRowsE),
    Layout(rtI, kRowsI), Layout(rtO, kRowsO), Layout(rtT, kRowsT), Layout(rtY, kRowsY)};

}  // namespace

const RecordLayout& RecordLayoutOf(RecordTypeIndex type) { return kTable[static_cast<std::size_t>(type)]; }

}  // namespace validador
