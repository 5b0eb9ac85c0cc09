/*
 * A frameless, always-on-top splash of fixed size, filled by a raised panel holding pictures and
 * white-backed navy labels at fixed positions, centred on its screen. It closes only through
 * FormClose: closeEvent refuses other closes and key presses are swallowed; once closed it deletes
 * itself.
 */
#include "app/TfrmSplash.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include "branding/Branding.h"
#include "ui/TPanel.h"
#include "ui/WindowLook.h"

namespace validador::app {
namespace {

constexpr int kBevelWidth = 5;
constexpr int kHeadingPixels = 13;
constexpr int kVersionPixels = 11;

}  // namespace

TfrmSplash::TfrmSplash()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(kWidth, kHeight);
  Panel1 = new ui::TPanel(ui::Bevel::Raised, ui::Bevel::Raised, kBevelWidth, this);
  // The panel takes the whole window, so this must follow setFixedSize. Pictures and labels are
  // its children, placed in its coordinates.
  Panel1->setGeometry(rect());
  Image1 = NewPicture(SplashPicturePath(), 0, 0);
  RxLabel1 =
      NewWhiteLabel(SplashHeadingLine(), ui::Arial(kHeadingPixels, true, true), QRect(62, 264, 379, 16));
  RxLabel2 = NewWhiteLabel(VersionLine(), ui::Arial(kVersionPixels), QRect(179, 281, 146, 14));
  Image2 = NewPicture(EmblemPicturePath(), 215, 184);
  CentreOnScreen(this);
}

QLabel* TfrmSplash::NewPicture(const QString& path, int left, int top) {
  auto* picture = new QLabel(Panel1);
  picture->setPixmap(QPixmap(path));
  picture->move(left, top);
  // adjustSize fits the label to the pixmap's size.
  picture->adjustSize();
  return picture;
}

QLabel* TfrmSplash::NewWhiteLabel(const QString& text, const QFont& font, const QRect& geometry) {
  auto* label = new QLabel(text, Panel1);
  label->setFont(font);
  // Without auto-fill the white Window colour would not be painted behind the text.
  label->setAutoFillBackground(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::WindowText, ui::kNavy);
  label->setPalette(palette);
  label->setGeometry(geometry);
  return label;
}

void TfrmSplash::FormClose() {
  // The flag is set before close() so closeEvent accepts this close.
  closing_ = true;
  close();
}

void TfrmSplash::closeEvent(QCloseEvent* event) {
  if (closing_) {
    event->accept();
  } else {
    // Any other close request leaves the splash open.
    event->ignore();
  }
}

void TfrmSplash::keyPressEvent(QKeyEvent* event) { event->accept(); }

// Centres a rectangle of the window's size on the screen's available area. For example, a 500x300
// window on a 1920x1040 area at the origin goes to (710, 370). A window with no screen is not
// moved.
void CentreOnScreen(QWidget* window) {
  const QScreen* screen = window->screen();
  if (screen == nullptr) return;
  QRect frame(QPoint(0, 0), window->size());
  frame.moveCenter(screen->availableGeometry().center());
  window->move(frame.topLeft());
}

}  // namespace validador::app
