// Windows' room: nothing of Qt's on Windows needs mending yet, so these
// are the do-nothing forms (X11's and Wayland's mends are linux/'s). A mend
// for Windows replaces its function here; ui/CMakeLists.txt picks the room
// by TOVRIN_PLATFORM.
#include "ui/qt_workarounds/workarounds.h"

namespace tovrin::ui::qt_workarounds {

QAbstractButton* ButtonForAccessKeyByPlace(QWidget* /*window*/,
                                           const QKeyEvent* /*event*/) {
  return nullptr;
}

void ReactivateAfterDialog(QWidget* /*window*/) {}

void ForwardKeysToScreenReader() {}

void AskInputMethodInTurn() {}

void KeepInputMethodKeysInOrder() {}

}  // namespace tovrin::ui::qt_workarounds
