/*
 * Three TextOf overloads flatten a verdict into one string. The BlockVerdict overload writes a
 * summary line from the start and end flags, the head and tail with their tab counts, the
 * LineFacts text and the row counts. It then adds one line for each listing row, built by the
 * ListingRow overload, so two texts can be compared line by line.
 */
#pragma once
// A block's verdict written out whole, for comparing two of them and showing how they
// differ: its head and tail, its facts, every row of its listing.

#include <cstdint>
#include <optional>
#include <string>

#include "validation/rows/ListingRow.h"
#include "validation/scan/BlockVerdict.h"
#include "validation/scan/LineFacts.h"

namespace validador::samples {

inline std::string TextOf(const LineFacts& facts) {
  return "lines " + std::to_string(facts.count) + ", bank " + std::to_string(facts.firstWrongBank) +
         ", letter " + std::to_string(facts.lastWrongLetter) + ", fault " + std::to_string(facts.firstFault) +
         "/" + std::to_string(static_cast<int>(facts.fault)) + " " + facts.MensagemErro;
}

inline std::string TextOf(const ListingRow& row) {
  // An absent expected or found number prints as "-", so it never reads the same as a stored zero.
  const auto number = [](const std::optional<std::int64_t>& n) { return n ? std::to_string(*n) : "-"; };
  return "line " + std::to_string(row.linha) + " rule " + std::to_string(static_cast<int>(row.regra)) +
         " column " + std::to_string(row.coluna) + " " + row.campo + " | " + row.mensagem + " | " +
         row.valor + (row.valorCortado ? "..." : "") + " | " + number(row.esperado) + " / " +
         number(row.encontrado);
}

inline std::string TextOf(const BlockVerdict& verdict) {
  std::string text = std::string(verdict.startsLine ? "starts" : "goes on") +
                     (verdict.hasLineEnd ? ", ends lines" : ", no line end") + "; head [" + verdict.head +
                     "] " + std::to_string(verdict.headTabs) + " tabs; tail [" + verdict.tail + "] " +
                     std::to_string(verdict.tailTabs) + " tabs; " + TextOf(verdict.facts) + "; rows " +
                     std::to_string(verdict.rows.rowCount) + " of " +
                     std::to_string(verdict.rows.linesWithError) + " lines\n";
  // Every row ends in its own newline, so the first differing row of two verdicts is the first
  // differing line of their texts.
  for (const ListingRow& row : verdict.rows.rows) text += TextOf(row) + "\n";
  return text;
}

}  // namespace validador::samples
