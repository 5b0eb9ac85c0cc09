/*
 * A report band: a strip of elements whose layout is fixed by Prepare and then painted slice by
 * slice. Prepare runs the before-print hook and picks the enabled element that needs the most
 * extra height (grower_). Elements whose tops lie at or below the grower's bottom are shifted down
 * by that growth. BreakPoints and Paint work in the grown band's millimetres, and Paint draws only
 * what falls between fromMm and toMm, so a band can be split across pages.
 */
#include "report/ReportBand.h"

#include <QPainter>
#include <QPen>
#include <algorithm>

#include "report/ReportUnits.h"

namespace validador {

namespace {

constexpr double kBottomLineWidthMm = 0.26;

}  // namespace

ReportBand::ReportBand(QString name, ReportBandKind kind, double heightMm, double widthMm)
    : name_(std::move(name)), kind_(kind), designHeightMm_(heightMm), widthMm_(widthMm) {}

void ReportBand::Prepare() {
  if (beforePrint_) beforePrint_();
  // Reset on every call, so a repeated Prepare does not keep the previous growth.
  grower_ = nullptr;
  growthMm_ = 0;
  for (const auto& element : elements_) {
    element->Prepare();
    if (!element->Enabled()) continue;
    const double growth = element->NeededHeight() - element->Box().height();
    // Only positive growth counts, so an element shorter than its box never shrinks the band; on a
    // tie the first element stays the grower.
    if (growth > growthMm_) {
      growthMm_ = growth;
      grower_ = element.get();
    }
  }
}

double ReportBand::TopOf(const ReportElement& element) const {
  const bool below =
      grower_ != nullptr && &element != grower_ && element.Box().top() >= grower_->Box().bottom();
  // E.g. a grower spanning 10–20 mm that grows 15 mm: an element at top 25 is placed at 40, while
  // one at top 15 stays where it is.
  return element.Box().top() + (below ? growthMm_ : 0);
}

std::vector<double> ReportBand::BreakPoints() const {
  std::vector<double> points;
  if (grower_ != nullptr) {
    // The grower's own break points, shifted into band coordinates; the band's end is always the
    // last point.
    for (double point : grower_->BreakPoints()) points.push_back(TopOf(*grower_) + point);
  }
  points.push_back(Height());
  return points;
}

void ReportBand::Paint(QPainter& painter, double fromMm, double toMm) const {
  painter.fillRect(QRectF(0, MmToDots(fromMm), MmToDots(widthMm_), MmToDots(toMm - fromMm)), colour_);
  for (const auto& element : elements_) {
    if (element->Enabled()) PaintElement(painter, *element, fromMm, toMm);
  }
  // The line is drawn only in the slice that holds the band's bottom edge, so a split band draws
  // it once.
  if (bottomLine_ && Height() > fromMm && Height() <= toMm) PaintBottomLine(painter);
}

void ReportBand::PaintElement(QPainter& painter, const ReportElement& element, double fromMm,
                              double toMm) const {
  const double top = TopOf(element);
  // An element always takes at least its box height.
  const double bottom = top + std::max(element.NeededHeight(), element.Box().height());
  // Elements entirely outside the slice are skipped.
  if (bottom <= fromMm || top >= toMm) return;
  painter.save();
  painter.translate(MmToDots(element.Box().left()), MmToDots(top));
  // The slice is passed in the element's own coordinates, measured from its placed top.
  element.Paint(painter, fromMm - top, toMm - top);
  painter.restore();
}

void ReportBand::PaintBottomLine(QPainter& painter) const {
  // Centred half a pen width above the bottom edge, so the line stays inside the band.
  const double y = MmToDots(Height() - kBottomLineWidthMm / 2);
  painter.save();
  painter.setPen(QPen(Qt::black, MmToDots(kBottomLineWidthMm), Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(QPointF(0, y), QPointF(MmToDots(widthMm_), y));
  painter.restore();
}

}  // namespace validador
