/*
 * Paints the page footer: a thin rule along its top, then, on one shared baseline, the left text
 * and the page counter flush right.
 */
#include "report/ReportPageFooter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include "report/ReportFonts.h"
#include "report/ReportUnits.h"

namespace validador {
namespace {

constexpr double kRuleWidthMm = 0.2;
constexpr double kTextTopMm = 1.5;

}  // namespace

ReportPageFooter::ReportPageFooter(QString leftText, const QFont& font, const QColor& colour)
    : leftText_(std::move(leftText)), font_(font), colour_(colour) {}

QString ReportPageFooter::PageText(int number, int count) {
  return QStringLiteral("Página %1 de %2").arg(number).arg(count);
}

void ReportPageFooter::Paint(QPainter& painter, double widthMm, int number, int count) const {
  const QFont font = FontInDots(font_);
  const QFontMetricsF metrics(font);
  const double width = MmToDots(widthMm);
  painter.save();
  // The rule is 0.2 mm thick; like every length here, the pen width is given in report dots.
  painter.setPen(QPen(colour_, MmToDots(kRuleWidthMm)));
  painter.drawLine(QPointF(0, 0), QPointF(width, 0));
  painter.setFont(font);
  // The text starts 1.5 mm below the rule; adding the ascent gives the baseline.
  const double baseline = MmToDots(kTextTopMm) + metrics.ascent();
  const QString pageText = PageText(number, count);
  const double pageTextWidth = metrics.horizontalAdvance(pageText);
  const double gap = MmToDots(4);
  // The left text is cut with an ellipsis to the width left of the page counter, less a 4 mm gap,
  // so it stops before the counter.
  const QString left = metrics.elidedText(leftText_, Qt::ElideRight, width - pageTextWidth - gap);
  painter.drawText(QPointF(0, baseline), left);
  painter.drawText(QPointF(width - pageTextWidth, baseline), pageText);
  painter.restore();
}

}  // namespace validador
