// What the user sees when a command fails: an overflow (an amount or the
// total too large), running out of memory, or any other standard exception.
// The error is reported in a modal box over the window in the user's
// language, in the program's own words (an exception's English text never
// shows); the window then carries on exactly
// as it was, focus included, so nothing the user typed is lost.
#pragma once

#include <QCoreApplication>
#include <functional>

class QWidget;

namespace tovrin::ui {

class ErrorReport {
  // A fixed context, not the class's name: the page reads these texts from
  // the catalogues by it too.
  Q_DECLARE_TR_FUNCTIONS(Error)

 public:
  // Runs `steps`; an error that leaves them is reported over `window`,
  // which is then made active again with the focus where it was.
  static void Run(QWidget* window, const std::function<void()>& steps);
};

}  // namespace tovrin::ui
