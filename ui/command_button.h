// The calculator's push buttons. Qt presses a button for 100 ms before it
// clicks when its access key is used, and outside a dialog it ignores Enter;
// these run their command at once on Alt+letter (and Alt+Shift+letter), and
// on Enter as well as Space when they have the focus, like the buttons of
// the platform's own dialogs. Deliberate, not a workaround: Qt behaves as
// it means to; the calculator wants its buttons to answer at once.
//
// The buttons keep their designed size, so a caption too wide for its
// button at the desktop's font (a long word in one language, a large font
// on another desktop) is drawn in that font made just small enough to fit,
// never clipped.
#pragma once

#include <QPushButton>

namespace tovrin::ui {

class CommandButton : public QPushButton {
 public:
  CommandButton(const QString& caption, QWidget* parent);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FitCaption();
};

}  // namespace tovrin::ui
