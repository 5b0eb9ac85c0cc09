// The per-field arrays of a record type and the plan of its rules, read from the typed
// layout table: the rules a field falls under are its row's.

#include <string>

#include "layout/LayoutTable.h"
#include "validation/rules/ValidaCampos.h"

namespace validador {
namespace {

TLayoutCampos::TypeRule TypeRuleOf(const FieldRow& row) {
  using TypeRule = TLayoutCampos::TypeRule;
  switch (row.type) {
    // Text under the SoDigitos rule gets the digits-only check; any other text field gets the
    // check against blanks at either end.
    case FieldType::Text: return row.rule == FieldRule::SoDigitos ? TypeRule::kDigitsOnly : TypeRule::kText;
    case FieldType::Numeric: return TypeRule::kNumeric;
    case FieldType::Date: return TypeRule::kDate;
  }
  // Reached only for a type outside the three cases, which then gets just the blanks-only check.
  return TypeRule::kNone;
}

TLayoutCampos::FieldPlan PlanFor(const FieldRow& row) {
  TLayoutCampos::FieldPlan plan;
  plan.limit = static_cast<std::uint32_t>(row.maxLength);
  plan.code = static_cast<char>(row.type);
  plan.naturezaLancamento = row.rule == FieldRule::NaturezaLancamento;
  plan.tipoConta = row.rule == FieldRule::TipoConta;
  plan.tipoTitular = row.rule == FieldRule::TipoTitular;
  plan.digitsOnly = row.rule == FieldRule::SoDigitos;
  plan.money = row.rule == FieldRule::Valor;
  plan.emptyNumericAllowed = row.rule == FieldRule::RendaOpcional;
  // Lets JudgeField skip all three name rules with one test when none applies.
  plan.nameRule = plan.naturezaLancamento || plan.tipoConta || plan.tipoTitular;
  plan.typeRule = TypeRuleOf(row);
  return plan;
}

}  // namespace

TLayoutCampos MontaListasLayout(RecordTypeIndex type) {
  const RecordLayout& table = RecordLayoutOf(type);
  TLayoutCampos layout;
  layout.type = type;
  layout.NomeTabela = table.tableName;
  // One entry per row in every array, in table order, so index i names the same field everywhere.
  for (const FieldRow& row : table.fields) {
    layout.NomesCampos.emplace_back(row.name);
    layout.TiposCampos.emplace_back(1, static_cast<char>(row.type));
    // The limit is kept twice: as decimal text here (40 becomes "40") and as an integer in the
    // plan.
    layout.TamanhosCampos.push_back(std::to_string(row.maxLength));
    layout.plan.push_back(PlanFor(row));
  }
  return layout;
}

}  // namespace validador
