/*
 * Draws a dotted navy focus frame on top of the Fusion style. A push or tool button with focus
 * gets the frame after its normal drawing, inset 3 pixels. Any focus rectangle the base style
 * would draw is replaced by the same frame.
 */
#include "ui/FocusFrameStyle.h"

#include <QPainter>
#include <QPen>
#include <QRect>
#include <QStyleFactory>
#include <QStyleOption>

#include "ui/WindowLook.h"

namespace validador::ui {
namespace {

// Pixels between a button's edge and its focus frame: inside the bevel, clear of the text.
constexpr int kButtonInset = 3;

void DrawFocusFrame(QPainter* painter, const QRect& frame) {
  painter->save();
  QPen pen(kNavy);
  pen.setWidth(1);
  pen.setDashPattern({1, 1});  // every other pixel, as a dotted focus frame is drawn
  painter->setPen(pen);
  painter->setBrush(Qt::NoBrush);
  // The 1-pixel shrink keeps the outline inside `frame`, since drawRect reaches one pixel past the
  // right and bottom edges.
  painter->drawRect(frame.adjusted(0, 0, -1, -1));
  painter->restore();
}

}  // namespace

// With no base given, a Fusion style is created; QProxyStyle owns its base.
FocusFrameStyle::FocusFrameStyle(QStyle* base)
    : QProxyStyle(base != nullptr ? base : QStyleFactory::create(QStringLiteral("Fusion"))) {}

void FocusFrameStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const {
  QProxyStyle::drawControl(element, option, painter, widget);
  const bool button = element == CE_PushButton || element == CE_ToolButtonLabel;
  // The frame appears only on a button that has focus and is enabled.
  if (button && option->state.testFlag(State_HasFocus) && option->state.testFlag(State_Enabled)) {
    DrawFocusFrame(painter, option->rect.adjusted(kButtonInset, kButtonInset, -kButtonInset, -kButtonInset));
  }
}

void FocusFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const {
  if (element == PE_FrameFocusRect) {
    // The base style's own focus rectangle is never drawn.
    DrawFocusFrame(painter, option->rect);
    return;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// The caller owns the returned style.
QStyle* NewProgramStyle() { return new FocusFrameStyle; }

}  // namespace validador::ui
