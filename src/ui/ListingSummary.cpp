/*
 * Builds the window's text about the last check's error listing. One line counts the lines with
 * faults per file type, and an HTML table describes each listed file for a tooltip, with a note
 * when the listing dropped faults.
 */
#include "ui/ListingSummary.h"

#include <QLocale>
#include <QStringList>

#include "layout/UGlobal.h"
#include "qttexts/QtTexts.h"

namespace validador::ui {
namespace {

// Uses Brazilian grouping, so 12345 reads "12.345".
QString Number(std::int64_t value) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(value); }

// A file is cut when its fault count exceeds the rows the listing kept for it.
bool SomeFileIsCut(const ErrorListing& listing) {
  for (const FileListing& file : listing.Files()) {
    if (file.erros > static_cast<std::int64_t>(file.rows.size())) return true;
  }
  return false;
}

// The text is HTML-escaped, so a file name with '<' or '&' shows as written; numbers are
// right-aligned.
QString Cell(const QString& text, bool right) {
  return QStringLiteral("<td style=\"padding: 0 6px;\"%1>%2</td>")
      .arg(right ? QStringLiteral(" align=\"right\"") : QString(), text.toHtmlEscaped());
}

}  // namespace

QString LinesWithFaultsLine(const std::vector<FileVerdict>& verdicts) {
  if (verdicts.empty()) return {};
  QStringList parts;
  for (const FileVerdict& verdict : verdicts) {
    const QChar letter = QLatin1Char(LayoutCatalogue::Instance().LetraTipo(verdict.type));
    // A file that is not there, or that the check never reached, has no count to show.
    const bool counted = verdict.present && verdict.inLog;
    parts << letter + QLatin1Char(' ') + (counted ? Number(verdict.LinesWithFaults()) : QStringLiteral("—"));
  }
  return QStringLiteral("Linhas com erro: ") + parts.join(QStringLiteral(" · "));
}

QString ListingDetails(const ErrorListing& listing) {
  if (listing.Files().empty()) return {};
  QString table = QStringLiteral("<table cellspacing=\"0\"><tr>") + Cell(QStringLiteral("Arquivo"), false) +
                  Cell(QStringLiteral("Linhas"), true) + Cell(QStringLiteral("Linhas com erro"), true) +
                  Cell(QStringLiteral("Erros"), true) + QStringLiteral("</tr>");
  for (const FileListing& file : listing.Files()) {
    table += QStringLiteral("<tr>") + Cell(FromPath(file.arquivo), false) + Cell(Number(file.linhas), true) +
             Cell(Number(file.linhasComErro), true) + Cell(Number(file.erros), true) +
             QStringLiteral("</tr>");
  }
  table += QStringLiteral("</table>");
  // The note gives the listing's per-file limit, and it appears only when at least one file went
  // past that limit.
  if (SomeFileIsCut(listing)) {
    table += QStringLiteral("<p>A lista de erros guarda os %1 primeiros erros de cada arquivo.</p>")
                 .arg(Number(listing.MaxErrors()));
  }
  return table;
}

}  // namespace validador::ui
