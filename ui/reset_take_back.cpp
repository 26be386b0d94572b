#include "ui/reset_take_back.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>
#include <QWidget>

#include "ui/error_report.h"

namespace tovrin::ui {
namespace {

bool IsUndo(const QKeyEvent* key) {
  return key->matches(QKeySequence::Undo) || key->key() == Qt::Key_Undo;
}

}  // namespace

ResetTakeBack::ResetTakeBack(QWidget* window, Calculator& calculator,
                             std::span<QLineEdit* const> boxes)
    : QObject(window), window_(window), calculator_(calculator) {
  // On a button or the picture, Ctrl+Z reaches these shortcuts.
  for (const QKeySequence& keys :
       {QKeySequence(QKeySequence::Undo), QKeySequence(Qt::Key_Undo)}) {
    auto* undo = new QShortcut(keys, window);
    connect(undo, &QShortcut::activated, this, &ResetTakeBack::TakeBack);
  }
  for (QLineEdit* box : boxes) {
    box->installEventFilter(this);
    connect(box, &QLineEdit::textEdited, this, [this] { calculator_.Typed(); });
  }
}

bool ResetTakeBack::eventFilter(QObject* /*watched*/, QEvent* event) {
  // A box claims Ctrl+Z for its own undo in the shortcut-override stage, so
  // while there is a Reset to take back it is claimed here first, and the
  // key press then handled.
  const bool key =
      event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
  if (key && calculator_.CanTakeBack() && IsUndo(static_cast<QKeyEvent*>(event))) {
    if (event->type() == QEvent::KeyPress) TakeBack();
    event->accept();
    return true;
  }
  return false;
}

void ResetTakeBack::TakeBack() { ErrorReport::Show(window_, calculator_.TakeBack()); }

}  // namespace tovrin::ui
