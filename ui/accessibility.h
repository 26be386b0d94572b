// How screen readers see the calculator's controls.
#pragma once

// Tells Qt's accessibility which interface each of the window's own kinds of
// control answers through. Call once, after the QApplication exists and
// before any window is shown (SetUpApplication does).
void InstallAccessibleInterfaces();
