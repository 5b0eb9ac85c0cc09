/*
 * Wraps each text to the box width with QTextLayout during Prepare and flattens all wrapped lines
 * into one sequence of printed lines of equal height. NeededHeight, BreakPoints and Paint all
 * count in that line height, so a page can break between any two printed lines.
 */
#include "report/ReportTextBlock.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>
#include <algorithm>
#include <cmath>

#include "report/ReportFonts.h"
#include "report/ReportUnits.h"

namespace validador {

namespace {

constexpr int kTabStopInSpaces = 8;

QTextOption WrappingOption(const QFontMetricsF& metrics) {
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  // Tab stops fall every eight space widths.
  option.setTabStopDistance(metrics.horizontalAdvance(QLatin1Char(' ')) * kTabStopInSpaces);
  return option;
}

}  // namespace

ReportTextBlock::ReportTextBlock(QString name, const QRectF& boxMm, const QFont& font, const QColor& colour)
    : ReportElement(std::move(name), boxMm), font_(font), colour_(colour) {}

void ReportTextBlock::Prepare() {
  const QFont font = FontInDots(font_);
  // Every printed line is one line spacing tall; height, break points and painting all rely on
  // this.
  lineHeightMm_ = DotsToMm(QFontMetricsF(font).lineSpacing());
  layouts_.clear();
  printedLines_.clear();
  for (const QString& text : lines_) LayOut(text, font);
}

void ReportTextBlock::LayOut(const QString& text, const QFont& font) {
  auto layout = std::make_unique<QTextLayout>(text, font);
  layout->setTextOption(WrappingOption(QFontMetricsF(font)));
  layout->beginLayout();
  for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
    line.setLineWidth(MmToDots(Box().width()));
    // Each line sits at the origin; Paint places it by its index.
    line.setPosition(QPointF(0, 0));
  }
  layout->endLayout();
  const int index = static_cast<int>(layouts_.size());
  // An empty text still takes one (blank) printed line.
  const int lineCount = std::max(1, layout->lineCount());
  // Texts wrapping to 2 and 1 lines give pairs (0,0), (0,1), (1,0).
  for (int line = 0; line < lineCount; ++line) printedLines_.push_back({index, line});
  layouts_.push_back(std::move(layout));
}

double ReportTextBlock::NeededHeight() const {
  // The box height is a minimum: 4 lines of 4.5 mm need 18 mm.
  return std::max(Box().height(), PrintedLineCount() * lineHeightMm_);
}

std::vector<double> ReportTextBlock::BreakPoints() const {
  std::vector<double> points;
  // Breaks lie between lines, none at 0 or the bottom: 3 lines of 5 mm give 5 and 10.
  for (int line = 1; line < PrintedLineCount(); ++line) points.push_back(line * lineHeightMm_);
  return points;
}

void ReportTextBlock::Paint(QPainter& painter, double fromMm, double toMm) const {
  if (printedLines_.empty() || lineHeightMm_ <= 0) return;
  // Only whole lines that lie inside the range are drawn.
  const double tolerance = lineHeightMm_ * 1e-6;
  // From 10 mm with 5 mm lines this gives 2, even when the division comes out a hair above 2.
  const int first = std::max(0, static_cast<int>(std::ceil(fromMm / lineHeightMm_ - 1e-6)));
  painter.save();
  painter.setPen(colour_);
  for (int index = first; index < PrintedLineCount(); ++index) {
    const double topMm = index * lineHeightMm_;
    if (topMm + lineHeightMm_ > toMm + tolerance) break;
    const PrintedLine& printed = printedLines_[static_cast<std::size_t>(index)];
    const QTextLayout& layout = *layouts_[static_cast<std::size_t>(printed.layout)];
    // An empty text's blank printed line has no layout line, so nothing is drawn for it.
    if (printed.line < layout.lineCount())
      layout.lineAt(printed.line).draw(&painter, QPointF(0, MmToDots(topMm)));
  }
  painter.restore();
}

}  // namespace validador
