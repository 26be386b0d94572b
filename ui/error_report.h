// What the user sees when a command fails (core/calculator.h): an overflow
// (an amount or the total too large), running out of memory, or any other
// error. The failure is reported in a modal box over the window in the
// user's language, in the program's own words (an exception's English text
// never reaches here); the window then carries on exactly as it was, focus
// included, so nothing the user typed is lost.
#pragma once

#include <QCoreApplication>

#include "core/calculator.h"

class QWidget;

namespace tovrin::ui {

class ErrorReport {
  // A fixed context, not the class's name: the page reads these texts from
  // the catalogues by it too.
  Q_DECLARE_TR_FUNCTIONS(Error)

 public:
  // Reports `failure` over `window`, which is then made active again with
  // the focus where it was; Failure::None shows nothing.
  static void Show(QWidget* window, Failure failure);
};

}  // namespace tovrin::ui
