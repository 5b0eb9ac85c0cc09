/*
 * Sets the application's names, style, fonts, icon and Qt translations, then runs the program. The
 * main window is built, and its inputs are remembered, before a timed splash shows; the window is
 * shown and given its start folder only after that.
 */
#include "app/StartUp.h"

#include <QApplication>
#include <QEventLoop>
#include <QIcon>
#include <QPointer>
#include <QTimer>
#include <chrono>

#include "app/QtTranslations.h"
#include "app/StartFolder.h"
#include "app/TfrmSplash.h"
#include "branding/Branding.h"
#include "ui/FocusFrameStyle.h"
#include "ui/ScreenFit.h"
#include "ui/TfrmCarga.h"
#include "ui/WindowLook.h"

namespace validador::app {

void PrepareApplication(QApplication& application) {
  InitBrandingResources();
  QApplication::setApplicationName(QStringLiteral("validador"));
  QApplication::setApplicationDisplayName(ProgramTitle());
  QApplication::setDesktopFileName(QStringLiteral("validador"));
  QApplication::setStyle(ui::NewProgramStyle());
  ui::UseWindowFontEverywhere();
  application.setWindowIcon(QIcon(AppIconPath()));
  InstallQtTranslations(QLocale::system());
}

void ShowSplash(std::chrono::milliseconds time) {
  // QPointer becomes null if the splash, which deletes itself on close, is destroyed during the
  // wait.
  QPointer<TfrmSplash> splash = new TfrmSplash;
  splash->show();
  // Repaints at once, since no event loop has run yet to paint it.
  splash->repaint();
  QEventLoop wait;
  QTimer::singleShot(time, &wait, &QEventLoop::quit);
  // A local loop runs until the timer quits it, so painting goes on but no user input reaches the
  // windows meanwhile.
  wait.exec(QEventLoop::ExcludeUserInputEvents);
  if (splash.isNull()) return;
  splash->repaint();
  // FormClose is the one close the splash accepts.
  splash->FormClose();
}

int RunProgram(QApplication& application) {
  ui::TfrmCarga window;
  window.RememberInputs();
  ShowSplash(kSplashTime);
  ui::FitAndCentre(&window);
  window.show();
  // The result is ignored, so when no folder is given or opened, the list stays where the window
  // put it.
  ChooseStartFolder(window, QApplication::arguments());
  return application.exec();
}

}  // namespace validador::app
