/*
 * Picks fonts by family from lists of fallbacks. Each list is walked in order, and the first
 * installed, scalable family wins. UseWindowFontEverywhere sets the window font on the
 * application, on the widget classes that carry their own per-class font, and on tooltips.
 */
#include "ui/WindowLook.h"

#include <QApplication>
#include <QFontDatabase>
#include <QToolTip>

namespace validador::ui {
namespace {

constexpr int kLogBasePoints = 8;

// The style hint lets Qt pick a font of the same kind (sans or mono) if even the chosen family
// fails to load.
QFont FontOf(const QStringList& families, QFont::StyleHint hint, int pixelSize, bool bold) {
  QFont font(FirstInstalled(families));
  font.setStyleHint(hint);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

const QStringList& SansFamilies() {
  static const QStringList families = {
      QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma"),
      QStringLiteral("Segoe UI"),      QStringLiteral("Liberation Sans"),      QStringLiteral("DejaVu Sans")};
  return families;
}

}  // namespace

// Bitmap-only families (Windows still lists "MS Sans Serif" and "Fixedsys" as such)
// are passed over for the scalable ones after them.
QString FirstInstalled(const QStringList& families) {
  const QStringList installed = QFontDatabase::families();
  for (const QString& family : families) {
    // Matching ignores case, since the database's spelling may differ from the list's.
    if (installed.contains(family, Qt::CaseInsensitive) && QFontDatabase::isSmoothlyScalable(family)) {
      return family;
    }
  }
  // When none qualifies, the last family is returned even if it is not installed; an empty list
  // gives an empty string.
  return families.isEmpty() ? QString() : families.back();
}

QFont MsSansSerif(int pixelSize, bool bold) {
  return FontOf(SansFamilies(), QFont::SansSerif, pixelSize, bold);
}

QFont Tahoma(int pixelSize, bool bold) {
  return FontOf({QStringLiteral("Tahoma"), QStringLiteral("Segoe UI"), QStringLiteral("DejaVu Sans"),
                 QStringLiteral("Liberation Sans")},
                QFont::SansSerif, pixelSize, bold);
}

QFont Arial(int pixelSize, bool bold, bool italic) {
  QFont font =
      FontOf({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")},
             QFont::SansSerif, pixelSize, bold);
  font.setItalic(italic);
  return font;
}

QFont Fixedsys(int pixelSize) {
  return FontOf({QStringLiteral("Fixedsys"), QStringLiteral("Consolas"), QStringLiteral("Lucida Console"),
                 QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")},
                QFont::Monospace, pixelSize, true);
}

QFont CourierNew(int pixelSize) {
  return FontOf(
      {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")},
      QFont::Monospace, pixelSize, false);
}

void UseWindowFontEverywhere() {
  const QFont font = MsSansSerif(kWindowFontPixels);
  QApplication::setFont(font);
  // The classes the platform gives faces of their own.
  for (const char* kind :
       {"QMenu", "QMenuBar", "QMessageBoxLabel", "QToolButton", "QAbstractItemView", "QHeaderView",
        "QComboMenuItem", "QComboLineEdit", "QStatusBar", "QDockWidgetTitle", "QTabBar"}) {
    // Per-class fonts take precedence over the application font for these classes, so each one is
    // set explicitly.
    QApplication::setFont(font, kind);
  }
  QToolTip::setFont(font);
}

QFont LogBaseFont() {
  QFont font(FirstInstalled(SansFamilies()));
  font.setStyleHint(QFont::SansSerif);
  // Sized in points, unlike the pixel-sized fonts above, so it scales with the screen's dpi.
  font.setPointSize(kLogBasePoints);
  font.setBold(true);
  return font;
}

}  // namespace validador::ui
