#include "ui/error_report.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <exception>
#include <new>

#include "core/overflow_error.h"
#include "ui/qt_workarounds/workarounds.h"

namespace tovrin::ui {
namespace {

struct Message {
  const char* name = "";
  QString title;
  QString text;
};

}  // namespace

void ErrorReport::Run(QWidget* window, const std::function<void()>& steps) {
  const QPointer<QWidget> focus = QApplication::focusWidget();
  // The box is shown after the handler has finished, so that the memory an
  // out-of-memory error was after is given back before anything is drawn.
  Message message;
  try {
    steps();
    return;
  } catch (const OverflowError&) {
    message = {"overflowMessage", tr("Overflow"),
               tr("Overflow: an amount or the total is too large to calculate.")};
  } catch (const std::bad_alloc&) {
    message = {"outOfMemoryMessage", tr("Out of memory"),
               tr("There is not enough memory to finish the calculation.")};
  } catch (const std::exception&) {
    // Any other error is the program's fault, not the user's. Its own text
    // is English and means nothing to the user, so the box says in the
    // user's language what happened; the program logs nothing.
    message = {"errorMessage", tr("Error"),
               tr("An unexpected error stopped the calculation.")};
  }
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
