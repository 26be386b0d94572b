#include "ui/entry_box.h"

#include <QKeyEvent>

EntryBox::EntryBox(QWidget* parent) : QLineEdit(parent) {}

void EntryBox::keyPressEvent(QKeyEvent* event) {
  // Only a chord that would type something is stopped: Alt with a letter,
  // digit or sign. Alt with an editing key (Backspace, Delete, an arrow)
  // carries a control character or nothing, and keeps its meaning. Ctrl+Alt
  // is AltGr on some keyboards and types characters; leave it be.
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  const QString text = event->text();
  const bool types = !text.isEmpty() && text.front().isPrint();
  if ((modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier) && types) {
    event->ignore();
    return;
  }
  QLineEdit::keyPressEvent(event);
}
