/*
 * Reads one line of a file by its number and renders it as HTML, with its tab-separated fields
 * shown and one column highlighted.
 */
#include "ui/LineWithFault.h"

#include <QStringList>

#include "qttexts/QtTexts.h"
#include "validation/scan/LineReader.h"

namespace validador::ui {

std::optional<QString> ReadLineOfFile(const std::string& path, std::int64_t number) {
  // Lines count from 1; a number that is 0, negative or past the last line gives nothing.
  if (number < 1) return std::nullopt;
  LineReader reader(path);
  std::string_view line;
  for (std::int64_t at = 1; reader.Next(line); ++at) {
    if (at == number) return FromCp1252(std::string(line));
  }
  return std::nullopt;
}

QString LineWithFaultHtml(const QString& line, int column) {
  // `column` counts from 1: column 3 highlights the third field, and 0 or a column past the last
  // field highlights none.
  const QStringList fields = line.split(QLatin1Char('\t'));
  QStringList shown;
  for (qsizetype i = 0; i < fields.size(); ++i) {
    const QString text = fields[i].toHtmlEscaped();
    // An empty highlighted field gets a non-breaking space so that its highlight stays visible.
    shown << (i + 1 == column ? QStringLiteral("<span style=\"background-color:#ffd0d0; color:#c00000; "
                                               "font-weight:bold;\">%1</span>")
                                    .arg(text.isEmpty() ? QStringLiteral("&nbsp;") : text)
                              : text);
  }
  // pre-wrap keeps the line's spaces, and a grey ⇥ stands where each tab was.
  return QStringLiteral("<p style=\"white-space:pre-wrap;\">%1</p>")
      .arg(shown.join(QStringLiteral("<span style=\"color:#808080;\">⇥</span>")));
}

}  // namespace validador::ui
