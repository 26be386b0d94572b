#include "ui/entry_box.h"

#include <QKeyEvent>

EntryBox::EntryBox(QWidget* parent) : QLineEdit(parent) {}

void EntryBox::keyPressEvent(QKeyEvent* event) {
  // Ctrl+Alt is AltGr on some keyboards and types characters; leave it be.
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  if ((modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier) &&
      !event->text().isEmpty()) {
    event->ignore();
    return;
  }
  QLineEdit::keyPressEvent(event);
}
