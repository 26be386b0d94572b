// WORKAROUND for Qt 6.4 (checked on 6.4.2): access keys are matched against
// the characters the keyboard layout gives, and, where several layouts are
// loaded, against a Latin one among them. With only a layout without Latin
// letters loaded (Russian, Greek, Hebrew or Arabic alone), Alt and the key
// that carries C on a US keyboard gives Alt+с, and no "&Calculate" answers:
// the English access keys cannot be typed at all. Reproduction:
//     QPushButton button("&Calculate"); button.show();
//     // setxkbmap ru; press Alt and the C key: the button is not clicked
// Other programs (browsers, office suites) read such a chord by the key's
// place, as a US keyboard has it; so does this, for the chords no shortcut
// has taken. X11 and Wayland only: it reads the key's place from its xkb key
// code (the Linux input code plus 8), which is what Qt's nativeScanCode()
// carries there (QTBUG-116873 says so).
//
// Upstream: no report of this case found (searched on 2026-12-13 for
// "shortcuts not working with only Russian keyboard layout",
// "lookupLatinKeysym", "no keyboard layouts with latin keys present").
// Upstream holds it to be the desktop's fault: the newest qtbase source read
// (6.11 development, src/gui/platform/unix/qxkbcommon.cpp) looks for Latin
// keys only in the other loaded layouts, and its comment asks desktops to
// add a "us" layout behind the scenes. Related: QTBUG-116873, the umbrella
// report on shortcut handling.
//
// When it can go: qt_workaround_canaries fails, naming this file, once a
// plain QPushButton answers that chord by itself. Then delete this file and
// make ButtonForAccessKeyByPlace return nullptr in this room (as
// windows/none.cpp's does); form1_keyboard_layouts_tests stays and must pass.
#include "ui/qt_workarounds/workarounds.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>
#include <string>

namespace tovrin::ui::qt_workarounds {
namespace {

// The letter or digit a US keyboard has on each key, by the key's code as X
// and Wayland report it (the Linux input code plus 8); 0 for other keys.
char UsCharacterAt(quint32 code) {
  static constexpr char kRows[][11] = {
      "1234567890",  // codes 10 to 19
      "qwertyuiop",  // 24 to 33
      "asdfghjkl",   // 38 to 46
      "zxcvbnm",     // 52 to 58
  };
  static constexpr quint32 kFirst[] = {10, 24, 38, 52};
  for (int row = 0; row < 4; ++row) {
    const quint32 first = kFirst[row];
    const auto length = static_cast<quint32>(std::char_traits<char>::length(kRows[row]));
    if (code >= first && code < first + length) return kRows[row][code - first];
  }
  return 0;
}

}  // namespace

QAbstractButton* ButtonForAccessKeyByPlace(QWidget* window, const QKeyEvent* event) {
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  if (!(modifiers & Qt::AltModifier) || (modifiers & Qt::ControlModifier)) return nullptr;
  const QString text = event->text();
  if (text.isEmpty() || text.front().unicode() < 0x80 || !text.front().isLetter())
    return nullptr;
  const char latin = UsCharacterAt(event->nativeScanCode());
  if (latin == 0) return nullptr;
  const QKeySequence wanted(QKeyCombination(
      Qt::AltModifier,
      static_cast<Qt::Key>(QChar::fromLatin1(latin).toUpper().unicode())));
  for (auto* button : window->findChildren<QAbstractButton*>()) {
    if (button->isVisible() && button->isEnabled() &&
        QKeySequence::mnemonic(button->text()) == wanted)
      return button;
  }
  return nullptr;
}

}  // namespace tovrin::ui::qt_workarounds
