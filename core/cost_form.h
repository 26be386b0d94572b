// What the commands need of the window, and nothing more. The window
// implements it on real controls; tests implement it on five strings, so
// every command runs without a windowing toolkit.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/cost_item.h"

namespace tovrin {

// The only controls a command ever gives the keyboard focus to; the names
// are those of the controls they stand for.
enum class FocusTarget { cmdReset, txtTransportation };

// A box whose text was not read whole: its first `used` bytes made the
// amount, the rest did not count. `counted_as` is that amount written as the
// total is written, in ASCII digits.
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
  // The total as the core writes it: ASCII digits and DecimalSeparator().
  // Showing it in the user's own digits is the window's business;
  // GetTotalCaption gives back exactly the text last set, byte for byte.
  virtual void SetTotalCaption(std::string_view text) = 0;
  virtual std::string GetTotalCaption() const = 0;
  // Shows that the item's box was read only in part, or, without a value,
  // that it was read whole. The mark stands for the box's text as it is:
  // the window drops it as soon as that text changes. GetCounted gives back
  // exactly the mark last shown, `counted_as` as written by the core.
  virtual void ShowCounted(CostItem item,
                           const std::optional<PartlyCounted>& counted) = 0;
  virtual std::optional<PartlyCounted> GetCounted(CostItem item) const = 0;
  virtual void MoveFocus(FocusTarget target) = 0;
  // Ends the program; the commands do nothing after it, should it return.
  virtual void EndProgram() = 0;

  // The decimal separator the core writes numbers with, UTF-8, used whole.
  // It is given once, when the form is made (the window takes the one of
  // the user's regional settings), so the core holds no state, reads no
  // environment and never calls back for it in the middle of a command.
  const std::string& DecimalSeparator() const { return decimal_separator_; }

 protected:
  explicit CostForm(std::string decimal_separator)
      : decimal_separator_(std::move(decimal_separator)) {}
  CostForm(const CostForm&) = default;
  CostForm& operator=(const CostForm&) = default;

 private:
  std::string decimal_separator_;
};

}  // namespace tovrin
