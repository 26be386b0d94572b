// Keys sent through the X server itself (XTEST, by xdotool), as a person's
// keyboard sends them, and what the server's keyboard layout puts on a key.
// Under Wine the tests are Windows programs and xdotool is the host's
// (driver_x_host.h).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QWidget>

// A chord with Alt goes through the X server itself (XTEST, by xdotool):
// Qt only matches mnemonics against keys that come from the platform, which
// synthesized Qt events do not. The key goes where the server's input focus
// is, so the window must be active first, and the server's input focus on
// it. Returns once Qt has seen the key released, or the window has closed,
// so the command the key runs has run.
bool PressOnServer(QWidget* form, const char* chord);

// The chord that presses a button by its access key in the window's
// language, as xdotool names it: "alt+c" for "&Calculate", "alt+b" for
// "&Berechnen".
QByteArray AccessChord(QWidget* form, const QString& button);

// Runs xdotool on the test's X server with these arguments (the host's,
// under Wine too); false, with a warning saying why, when it fails or takes
// over 10 s.
bool Xdotool(const QStringList& arguments);

// The name of the first symbol the current keyboard layout puts on the key
// with this X key code, as xdotool takes it ("Cyrillic_es" on the C key
// under "ru"); empty if it cannot be read.
QString KeysymOn(int keycode);

// The X key codes of the keys that carry C, R and X on a US keyboard.
constexpr int kKeyC = 54;
constexpr int kKeyR = 27;
constexpr int kKeyX = 53;
