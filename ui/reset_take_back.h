// Ctrl+Z (or the keyboard's Undo key) right after Reset brings back the
// evening it cleared: amounts, marks and total, with the focus on Reset.
// Once anything is typed or calculated, Ctrl+Z is a box's own undo again.
// When it is offered is the core's rule, kept by the window's Calculator
// (core/calculator.h); this gives the rule its keys and tells it of typing.
#pragma once

#include <QObject>
#include <span>

#include "core/calculator.h"

class QLineEdit;
class QWidget;

namespace tovrin::ui {

class ResetTakeBack : public QObject {
 public:
  // Offers Ctrl+Z on `window` and in each of `boxes`, which take back
  // through `calculator`; what stops it is reported over `window`. Typing
  // in a box ends the offer.
  ResetTakeBack(QWidget* window, Calculator& calculator,
                std::span<QLineEdit* const> boxes);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void TakeBack();

  QWidget* window_;
  Calculator& calculator_;
};

}  // namespace tovrin::ui
