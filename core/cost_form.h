// What the commands need of the window, and nothing more. The window
// implements it on real controls; tests implement it on five strings, so
// every command runs without a windowing toolkit.
#pragma once

#include <string>
#include <string_view>

#include "core/cost_item.h"

namespace tovrin {

// The only controls a command ever gives the keyboard focus to; the names
// are those of the controls they stand for.
enum class FocusTarget { cmdReset, txtTransportation };

class CostForm {
 public:
  virtual ~CostForm() = default;

  // Text of the item's entry box, UTF-8.
  virtual std::string GetText(CostItem item) const = 0;
  virtual void SetText(CostItem item, std::string_view text) = 0;
  virtual void SetTotalCaption(std::string_view text) = 0;
  virtual void MoveFocus(FocusTarget target) = 0;
  // The decimal separator of the user's regional settings, UTF-8, in which
  // the total is written. The window knows the desktop's settings; the core
  // never looks them up, so it holds no state and reads no environment.
  virtual std::string DecimalSeparator() const = 0;
  // Ends the program; the commands do nothing after it, should it return.
  virtual void EndProgram() = 0;
};

}  // namespace tovrin
