// The window's message boxes: answered as a person answers them, and a
// window whose commands fail in ways no amount can make them fail.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <string>

#include "ui/form1.h"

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

// The window with boxes that fail, when a command reads them, the way no
// amount can make them fail: out of memory, or with some other standard
// exception whose text is kBrokenText.
class FailingForm1 : public tovrin::ui::Form1 {
 public:
  enum Fault { OutOfMemory, Broken };
  explicit FailingForm1(Fault fault) : fault_(fault) {}
  std::string GetText(tovrin::CostItem item) const override;

 private:
  Fault fault_;
};
extern const char kBrokenText[];
