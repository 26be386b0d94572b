// The one door between the calculator and its scaffolding around faults of
// Qt and of platforms (see README.md in this folder). The window calls
// these and nothing else from here; each says what it mends, and each can be
// made to do nothing without the window noticing anything but the fault.
//
// Which file answers a call depends on the platform: the mends of Qt's own
// widget code hold everywhere; each platform has a room of its own, named
// as TOVRIN_PLATFORM names it: X11's and Wayland's mends in linux/, and
// windows/, which holds only the do-nothing forms so far.
#pragma once

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace tovrin::ui::qt_workarounds {

// Has Qt wait for IBus's answer to each key, unless the user chose how Qt
// should ask (IBUS_ENABLE_SYNC_MODE), so that keys typed fast on a busy
// machine arrive in the order typed. Call once, before the QApplication is
// made: Qt reads the setting when it starts its input context. X11.
void AskInputMethodInTurn();

// Has everything already come from IBus (text an engine committed, earlier
// keys' answers) dealt with before Qt looks at the next key, so that the key
// after Enter lands after the composition Enter committed. Call once, after
// the QApplication exists. X11.
void KeepInputMethodKeysInOrder();

// Mends what Qt's accessibility reports for a plain top-level window and for
// line edits. Call once, after the QApplication exists and before any
// window is shown. Any platform.
void InstallAccessibilityFixes();

// The button in `window` whose access key `event` means when the key is
// read by its place on a US keyboard; null where the event is not such a
// chord, the layout gave a Latin letter (Qt has already matched what there
// is to match), or no button has that access key. Call for the Alt chords no
// shortcut has taken. X11 and Wayland.
QAbstractButton* ButtonForAccessKeyByPlace(QWidget* window, const QKeyEvent* event);

// With a screen reader listening, hands each key to it before the window,
// one answer per key, and delivers the keys it does not claim in the order
// they were typed (Qt 6.4's own forwarding can lose them). Call once, after
// the QApplication exists; it starts when the accessibility bridge does.
// X11 and Wayland. For bench/screen_reader_keys.sh alone, which measures
// Qt's own forwarding beside this one, TOVRIN_QT_KEY_FORWARDING=1 makes it
// do nothing: the one benchmark switch the program reads, read there alone.
void ForwardKeysToScreenReader();

// Asks for `window` to be made active again once a modal box over it has
// closed, where the platform would not do it by itself. X11.
void ReactivateAfterDialog(QWidget* window);

}  // namespace tovrin::ui::qt_workarounds
