// Taking back a Reset (Ctrl+Z): what is kept, when it stops being offered,
// and how it comes back. A face's Calculator (core/calculator.h) holds one
// ResetUndo and tells it what happens; the rule itself lives here, so it is
// checked without a toolkit.
//
// RememberEvening: the five texts, what each box counted, and the caption;
//   nothing when all of them are empty already.
// BringBack: sets the five texts in order, then what each box counted, then
//   the caption, and moves the focus to cmdReset, as after Calculate. Texts
//   come first because a window drops a box's mark when its text changes.
//
// ResetUndo, one evening at most:
//   1. BeforeReset keeps what the coming Reset will clear. A Reset of a
//      window that is clear already keeps the evening kept before: pressing
//      Reset (or Enter on it) twice must not lose what the first one cleared.
//   2. Typing in a box (Typed) or Calculate (Calculated) forgets it: from
//      then on Ctrl+Z means the box's own undo, and an old evening must not
//      overwrite what the user has done since.
//   3. TakeBack brings the evening back once and forgets it; with nothing
//      kept it does nothing.
// None of them throws except by running out of memory while keeping texts.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/cost_form.h"

namespace tovrin {

struct Evening {
  std::array<std::string, kCostItemCount> texts;
  std::array<std::optional<PartlyCounted>, kCostItemCount> counted;
  std::string caption;
  bool operator==(const Evening&) const = default;
};

std::optional<Evening> RememberEvening(const CostForm& form);
void BringBack(CostForm& form, const Evening& evening);

class ResetUndo {
 public:
  void BeforeReset(const CostForm& form);
  void Typed() { kept_.reset(); }
  void Calculated() { kept_.reset(); }
  // Whether TakeBack would bring anything back: the window claims Ctrl+Z
  // from a box only then.
  bool CanTakeBack() const { return kept_.has_value(); }
  void TakeBack(CostForm& form);

 private:
  std::optional<Evening> kept_;
};

}  // namespace tovrin
