#pragma once
// The program's look over the Fusion style: the control that has the keyboard's focus
// wears a navy dotted frame inside its edge, as plain to see as the text, so that Tab
// and the Alt letters can be followed by eye.

#include <QProxyStyle>

class QPainter;
class QStyleOption;
class QWidget;

namespace validador::ui {

class FocusFrameStyle final : public QProxyStyle {
 public:
  // Takes `base` (Fusion when null).
  explicit FocusFrameStyle(QStyle* base = nullptr);

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

// The style every window of the program is drawn with.
QStyle* NewProgramStyle();

}  // namespace validador::ui
