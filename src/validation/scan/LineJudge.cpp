/*
 * Judges the lines of one file, in order, and adds each one's results to a LineFacts. The
 * constructor takes the type letter, field count and layout from the LayoutCatalogue and builds
 * the quick check once. Judge stops asking questions as soon as the answer can no longer change
 * the facts. JudgeAndList asks every question of every line, so the error listing gets rows for
 * all lines, but it fills the facts by the same rules as Judge. ListFields adds one listing row
 * per field that fails on its own.
 */
#include "validation/scan/LineJudge.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace validador {
namespace {

// Characters 3 to 5 of the line (fewer, or none, when it is shorter).
std::string_view BankNumberOf(std::string_view line) {
  // A line of 4 characters gives only 2; one of 2 or fewer gives an empty view, which then fails
  // the comparison with `bank_`.
  return line.size() > 2 ? line.substr(2, kBankNumberLength) : std::string_view();
}

}  // namespace

LineJudge::LineJudge(RecordTypeIndex type, std::string bank, JudgeMode mode)
    : type_(type),
      letter_(LayoutCatalogue::Instance().LetraTipo(type)),
      checksBank_(type != rtI),
      bank_(std::move(bank)),
      run_(mode == JudgeMode::PreScanAndRun),
      fieldCount_(LayoutCatalogue::Instance().QtdeCampos(type)),
      layout_(MontaListasLayout(type)),
      quick_(letter_, checksBank_, bank_, layout_) {}

// Past a wrong bank number the pre-scan reads no further, so nothing found there counts;
// past a wrong letter or the first bad record the run will not look, so records are no
// longer judged.
void LineJudge::Judge(std::string_view line, LineFacts& facts, TRetorno& fields) const {
  ++facts.count;
  // Once a wrong bank number is found, later lines only raise the count.
  if (facts.firstWrongBank != 0) return;
  if (checksBank_ && BankNumberOf(line) != bank_) {
    facts.firstWrongBank = facts.count;
    return;
  }
  // This is updated on every wrong-letter line, so it ends up holding the last one, not the first.
  if (line.empty() || line.front() != letter_) facts.lastWrongLetter = facts.count;
  if (!run_ || facts.firstFault != 0 || facts.lastWrongLetter != 0) return;
  if (SeparaCampos(line, type_, fields) != fieldCount_) {
    facts.firstFault = facts.count;
    facts.fault = RunFault::FieldCount;
    return;
  }
  // ValidaRegistro writes its message straight into the facts.
  if (!ValidaRegistro(fields, layout_, facts.MensagemErro)) {
    facts.firstFault = facts.count;
    facts.fault = RunFault::Record;
  }
}

}  // namespace validador

namespace validador {

// Each question is asked once; the answers feed both the facts, as Judge gathers them, and
// the listing's stages.
void LineJudge::JudgeAndList(std::string_view line, LineFacts& facts, TRetorno& fields, LineRows& rows,
                             std::optional<std::int64_t> fieldsFound) const {
  const std::int64_t number = ++facts.count;
  const bool bankRight = !checksBank_ || BankNumberOf(line) == bank_;
  const bool letterRight = !line.empty() && line.front() == letter_;
  // Fields are split and checked for every line, even past a stop, because the listing wants rows
  // for all of them.
  const bool countRight = SeparaCampos(line, type_, fields) == fieldCount_;
  std::string message;
  const bool recordRight = countRight && ValidaRegistro(fields, layout_, message);

  const bool preScanStopped = facts.firstWrongBank != 0;
  if (!preScanStopped) {
    if (!bankRight)
      facts.firstWrongBank = number;
    else if (!letterRight)
      facts.lastWrongLetter = number;
  }
  const bool runLooks = run_ && !preScanStopped && facts.firstWrongBank == 0 && facts.firstFault == 0 &&
                        facts.lastWrongLetter == 0;
  if (runLooks && !recordRight) {
    facts.firstFault = number;
    facts.fault = countRight ? RunFault::Record : RunFault::FieldCount;
    facts.MensagemErro = std::move(message);
  }

  if (bankRight && letterRight && recordRight) return;
  ++rows.linesWithError;
  ListingRow row;
  row.linha = number;
  if (!bankRight || !letterRight || !countRight) {
    // Only the first stage that fails gives a row. For example, a line with both a wrong bank and
    // a wrong letter is listed as Banco.
    row.regra = !bankRight ? Regra::Banco : !letterRight ? Regra::Letra : Regra::Campos;
    if (row.regra == Regra::Campos) {
      row.esperado = fieldCount_;
      // Without `fieldsFound`, the fields are counted in the line itself; a line with two
      // separators gives 3.
      row.encontrado = fieldsFound.value_or(ContaSeparadores(line, Separador) + 1);
    }
    rows.Add(std::move(row));
    return;
  }
  ListFields(fields, number, rows);
}

void LineJudge::ListFields(const TRetorno& fields, std::int64_t line, LineRows& rows) const {
  std::string message;
  for (std::size_t i = 0; i < layout_.plan.size(); ++i) {
    ValidaCampo(fields[i], i, layout_, message);
    if (message.empty()) continue;
    ListingRow row;
    row.linha = line;
    row.regra = Regra::Campo;
    row.coluna = static_cast<int>(i) + 1;
    const std::string& name = layout_.NomesCampos[i];
    // A leading space in the layout's field name is dropped for the row.
    row.campo = !name.empty() && name.front() == ' ' ? name.substr(1) : name;
    row.mensagem = std::move(message);
    GuardaValor(row, fields[i]);
    rows.Add(std::move(row));
  }
}

}  // namespace validador
