#include "ui/command_button.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QShortcutEvent>
#include <algorithm>
#include <utility>

namespace tovrin::ui {

CommandButton::CommandButton(const QString& caption, const QString& tip, QWidget* parent)
    : QPushButton(caption, parent) {
  setToolTip(tip);
  setAccessibleName(tip);
  // Not a dialog's button: none of them is the window's default.
  setAutoDefault(false);
  setDefault(false);
  // Alt+Shift with the access letter works like Alt with it (Caps Lock or a
  // Shift held by habit); Qt matches only the exact chord.
  const QKeySequence access = QKeySequence::mnemonic(caption);
  if (!access.isEmpty()) {
    const QKeyCombination alt = access[0];
    auto* shifted =
        new QShortcut(QKeySequence(QKeyCombination(
                          alt.keyboardModifiers() | Qt::ShiftModifier, alt.key())),
                      this);
    connect(shifted, &QShortcut::activated, this, &QAbstractButton::click);
  }
}

ButtonCaptionsFit::ButtonCaptionsFit(QWidget* window, std::vector<QPushButton*> buttons)
    : QObject(window), buttons_(std::move(buttons)) {
  window->installEventFilter(this);
  Fit();
}

bool ButtonCaptionsFit::eventFilter(QObject* watched, QEvent* event) {
  // The desktop's font has changed: fit the captions to the new one.
  if (event->type() == QEvent::ApplicationFontChange) Fit();
  return QObject::eventFilter(watched, event);
}

void ButtonCaptionsFit::Fit() {
  // From the desktop's font down, half a point (or a pixel, for a font
  // sized in pixels) at a time, to the first size at which every caption
  // fits its button; the smallest tried stays even if one still does not.
  // One size for all, so that the buttons read as a set.
  if (buttons_.empty()) return;
  QFont font = QApplication::font(buttons_.front());
  const auto smaller = [&font] {
    if (font.pointSizeF() > 0) {
      if (font.pointSizeF() - 0.5 < 6) return false;
      font.setPointSizeF(font.pointSizeF() - 0.5);
    } else {
      if (font.pixelSize() - 1 < 8) return false;
      font.setPixelSize(font.pixelSize() - 1);
    }
    return true;
  };
  const auto all_fit = [this] {
    return std::all_of(buttons_.begin(), buttons_.end(), [](QPushButton* button) {
      const QSize needed = button->sizeHint();
      return needed.width() <= button->width() && needed.height() <= button->height();
    });
  };
  do {
    for (QPushButton* button : buttons_) button->setFont(font);
  } while (!all_fit() && smaller());
}

bool CommandButton::event(QEvent* event) {
  // Shortcut events reach a button only for its own access key.
  if (event->type() == QEvent::Shortcut &&
      !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
    click();
    return true;
  }
  return QPushButton::event(event);
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
  // The keypad's Enter arrives with the keypad modifier; that is still a
  // plain Enter. With Ctrl, Shift or Alt it is some other chord.
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && plain) {
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

}  // namespace tovrin::ui
