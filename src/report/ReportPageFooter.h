#pragma once
// The line at the foot of every page of a report, inside the printable area: a text of the
// report's on the left (its reference, say) and "Página x de y" on the right, above a thin
// rule. The bands never reach into it.

#include <QColor>
#include <QFont>
#include <QString>

class QPainter;

namespace validador {

class ReportPageFooter {
 public:
  ReportPageFooter(QString leftText, const QFont& font, const QColor& colour);

  void SetLeftText(QString text) { leftText_ = std::move(text); }
  const QString& LeftText() const { return leftText_; }
  // The height kept free for it at the bottom of every page, mm.
  double Height() const { return kHeightMm; }

  // "Página 2 de 3".
  static QString PageText(int number, int count);

  // Paints the footer of page `number` of `count`; the painter's origin is the footer's
  // top-left corner, `widthMm` wide, in report dots.
  void Paint(QPainter& painter, double widthMm, int number, int count) const;

 private:
  static constexpr double kHeightMm = 6.0;

  QString leftText_;
  QFont font_;
  QColor colour_;
};

}  // namespace validador
