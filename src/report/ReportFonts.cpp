/*
 * Builds report fonts from family lists tried in order, and turns a font's point size into an
 * unhinted pixel size in report dots, so text is measured and drawn in the report's own unit.
 */
#include "report/ReportFonts.h"

#include <QtMath>

#include "report/ReportUnits.h"

namespace validador {

namespace {

constexpr double kPointsPerInch = 72.0;
constexpr double kScreenDotsPerInch = 96.0;

// A font set by pixel size has no point size, so its pixels are read as screen pixels at 96 per
// inch: 16 px gives 12 pt.
double PointSizeOf(const QFont& font) {
  if (font.pointSizeF() > 0) return font.pointSizeF();
  return font.pixelSize() * kPointsPerInch / kScreenDotsPerInch;
}

}  // namespace

QFont FontWithFallbacks(const QStringList& families, double points, bool bold) {
  QFont font;
  font.setFamilies(families);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

QFont ArialFont(double points, bool bold) {
  return FontWithFallbacks({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}, points, bold);
}

QFont TahomaFont(double points, bool bold) {
  return FontWithFallbacks({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")}, points, bold);
}

QFont FontInDots(const QFont& font) {
  QFont scaled(font);
  scaled.setPixelSize(qRound(PointSizeOf(font) * kReportDotsPerInch / kPointsPerInch));
  scaled.setHintingPreference(QFont::PreferNoHinting);
  return scaled;
}

}  // namespace validador
