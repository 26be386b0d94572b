// The calculator's push buttons. Qt presses a button for 100 ms before it
// clicks when its access key is used, and outside a dialog it ignores Enter;
// these run their command at once on Alt+letter (and Alt+Shift+letter), and
// on Enter as well as Space when they have the focus, like the buttons of
// the platform's own dialogs. Deliberate, not a workaround: Qt behaves as
// it means to; the calculator wants its buttons to answer at once. Each
// shows `caption` (with its access key) and is named by `tip`: its tool tip
// and what a screen reader calls it, without the access key's ampersand.
//
// ButtonCaptionsFit: the buttons keep their designed size, so when a
// caption is too wide for its button at the desktop's font (a long word in
// one language, a large font on another desktop), the buttons' captions are
// drawn in that font made just small enough, never clipped.
#pragma once

#include <QPushButton>
#include <vector>

namespace tovrin::ui {

class CommandButton : public QPushButton {
 public:
  CommandButton(const QString& caption, const QString& tip, QWidget* parent);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

// Fits the captions of `buttons`, placed and sized, at one font size, now
// and whenever the desktop's font changes. Lives as long as `window`.
class ButtonCaptionsFit : public QObject {
 public:
  ButtonCaptionsFit(QWidget* window, std::vector<QPushButton*> buttons);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Fit();

  std::vector<QPushButton*> buttons_;
};

}  // namespace tovrin::ui
