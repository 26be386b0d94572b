#include "ui/command_button.h"

#include <QKeyEvent>
#include <QShortcutEvent>

CommandButton::CommandButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
  // Not a dialog's button: none of them is the window's default.
  setAutoDefault(false);
  setDefault(false);
}

bool CommandButton::event(QEvent* event) {
  // Shortcut events reach a button only for its own access key.
  if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
    click();
    return true;
  }
  return QPushButton::event(event);
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      event->modifiers() == Qt::NoModifier) {
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}
