// Who the program says it is: name, version 1.00 and the desktop entry it
// belongs to. Called once, right after the QApplication is made, by the
// program and by anything that must start exactly like it.
#pragma once

void SetApplicationIdentity();
