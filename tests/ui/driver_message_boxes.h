// The window's message boxes: answered as a person answers them, and the
// failures that make Calculate show its error box.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include "core/cost_form.h"

// Answers the next modal message box with Enter once it is up and has the
// focus, as a person would, and keeps what it said. Create it before the
// action that opens the box: the box runs its own event loop, in which the
// answer comes. Where no window can get the focus (a headless Wayland
// compositor has no keyboard), WhenShown answers once the box is shown.
class MessageBoxAnswer : public QObject {
 public:
  enum Wait { WhenFocused, WhenShown };
  QString objectName;
  QString said;     // title, then text
  QString title;    // the title alone
  QString details;  // informative text, then detailed text

  explicit MessageBoxAnswer(Wait wait = WhenFocused);

 private:
  QTimer poll_;
};

// Calculate commands that fail the way no amount can make them fail: out of
// memory, and with some other standard exception whose text is kBrokenText.
void CalculateOutOfMemory(tovrin::CostForm&);
void CalculateBroken(tovrin::CostForm&);
extern const char kBrokenText[];
