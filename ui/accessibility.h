// How screen readers see the calculator's controls.
#pragma once

namespace tovrin::ui {

// Tells Qt's accessibility how the window's own kinds of control present
// themselves, and installs the mends of Qt's own interfaces
// (qt_workarounds/). Call once, after the QApplication exists and before
// any window is shown (SetUpApplication does).
void InstallAccessibleInterfaces();

}  // namespace tovrin::ui
