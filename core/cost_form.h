// What the commands need of the window, and nothing more. The window
// implements it on real controls; tests implement it on five strings, so
// every command runs without a windowing toolkit.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/cost_item.h"

namespace tovrin {

// The only controls a command ever gives the keyboard focus to; the names
// are those of the controls they stand for.
enum class FocusTarget { cmdReset, txtTransportation };

// A box whose text was not read whole: its first `used` bytes made the
// amount, the rest did not count. `counted_as` is that amount written as the
// total is written.
struct PartlyCounted {
  std::size_t used;
  std::string counted_as;
  bool operator==(const PartlyCounted&) const = default;
};

class CostForm {
 public:
  virtual ~CostForm() = default;

  // Text of the item's entry box, UTF-8.
  virtual std::string GetText(CostItem item) const = 0;
  virtual void SetText(CostItem item, std::string_view text) = 0;
  virtual void SetTotalCaption(std::string_view text) = 0;
  virtual std::string GetTotalCaption() const = 0;
  // Shows that the item's box was read only in part, or, without a value,
  // that it was read whole. The mark stands for the box's text as it is:
  // the window drops it as soon as that text changes.
  virtual void ShowCounted(CostItem item,
                           const std::optional<PartlyCounted>& counted) = 0;
  virtual std::optional<PartlyCounted> GetCounted(CostItem item) const = 0;
  virtual void MoveFocus(FocusTarget target) = 0;
  // The decimal separator of the user's regional settings, UTF-8, in which
  // the total is written. The window knows the desktop's settings; the core
  // never looks them up, so it holds no state and reads no environment.
  virtual std::string DecimalSeparator() const = 0;
  // Ends the program; the commands do nothing after it, should it return.
  virtual void EndProgram() = 0;
};

}  // namespace tovrin
