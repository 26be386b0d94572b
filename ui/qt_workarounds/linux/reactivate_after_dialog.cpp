// WORKAROUND for X11 without a window manager (any Qt version; a property
// of that platform, not a fault of Qt): when a modal message box closes,
// nobody makes its parent window active again. The server's input focus
// stays on the root window: no caret, keys go nowhere, and a screen reader
// is told about nothing. A window manager hands the focus back by itself,
// and on Wayland the compositor alone decides and does so too.
//
// Upstream: no report found, nor expected (searched on 2026-12-13 for
// "no window manager focus not returned to parent window after modal dialog
// closes"). The newest qtbase source read (6.11 development,
// src/plugins/platforms/xcb/qxcbwindow.cpp) activates a modal box when it is
// shown and only fakes an enter event for its parent when it is hidden;
// without a window manager the input focus reverts to the root window.
//
// When it can go: never while X11 without a window manager is a place the
// program runs (kiosks, test servers); it is harmless elsewhere. The test
// form1_errors_tests checks the window is active again and answers the
// keyboard, with and without a window manager.
#include "ui/qt_workarounds/workarounds.h"

#include <QGuiApplication>
#include <QWidget>

namespace tovrin::ui::qt_workarounds {

void ReactivateAfterDialog(QWidget* window) {
  // On Wayland a client cannot activate itself, and need not.
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
  window->activateWindow();
}

}  // namespace tovrin::ui::qt_workarounds
