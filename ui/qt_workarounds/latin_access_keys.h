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
// has taken.
//
// When it can go: qt_workaround_canaries fails, naming this file, once a
// plain QPushButton answers that chord by itself. Then delete these files and
// their call in Form1::keyPressEvent; form1_keyboard_layouts_tests stays and
// must pass.
#pragma once

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace qt_workarounds {

// The button in `window` whose access key `event` means when read by the
// key's place; null where the event is not such a chord, the layout gave a
// Latin letter (Qt has already matched what there is to match), or no
// button has that access key.
QAbstractButton* ButtonForLatinAccessKey(QWidget* window, const QKeyEvent* event);

}  // namespace qt_workarounds
