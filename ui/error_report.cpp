#include "ui/error_report.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "ui/qt_workarounds/workarounds.h"

namespace tovrin::ui {
namespace {

struct Message {
  const char* name = "";
  QString title;
  QString text;
};

}  // namespace

void ErrorReport::Show(QWidget* window, Failure failure) {
  // The command has given back what it held, the memory an out-of-memory
  // error was after included, before anything here is drawn.
  Message message;
  switch (failure) {
    case Failure::None:
      return;
    case Failure::Overflow:
      message = {"overflowMessage", tr("Overflow"),
                 tr("Overflow: an amount or the total is too large to calculate.")};
      break;
    case Failure::OutOfMemory:
      message = {"outOfMemoryMessage", tr("Out of memory"),
                 tr("There is not enough memory to finish the calculation.")};
      break;
    case Failure::Other:
      // The program's fault, not the user's: the box says in the user's
      // language what happened; the program logs nothing.
      message = {"errorMessage", tr("Error"),
                 tr("An unexpected error stopped the calculation.")};
      break;
  }
  // A failed command stops before it moves the focus, so the focus is still
  // where the user left it.
  const QPointer<QWidget> focus = QApplication::focusWidget();
  QMessageBox box(QMessageBox::Warning, message.title, message.text, QMessageBox::Ok,
                  window);
  box.setObjectName(QString::fromLatin1(message.name));
  box.setInformativeText(
      tr("Nothing has been changed. Correct the amount and try again."));
  box.exec();

  qt_workarounds::ReactivateAfterDialog(window);
  if (focus != nullptr) focus->setFocus(Qt::OtherFocusReason);
}

}  // namespace tovrin::ui
