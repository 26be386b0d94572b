// The calculator as a face drives it: each button, key or edit of the face
// is one call here, which runs the command in the right order with the
// taking back of a Reset, and says what stopped it as a kind. A face only
// puts a Failure into its own words.
//
// A Calculator works on one CostForm, which must outlive it, and owns the
// evening a Reset may be taken back to (core/reset_undo.h):
//   Calculate: forgets the kept evening, then runs Calculate (commands.h).
//     Forgetting comes first: once a new total is asked for, Ctrl+Z must not
//     bring an older evening back over it.
//   Reset: keeps the evening on the form, then runs Reset. Should keeping
//     it fail, Reset does not run and the form stays as it was.
//   Exit: runs Exit.
//   Typed: the user changed a box's text; forgets the kept evening, so that
//     Ctrl+Z is the box's own undo again. Cannot fail.
//   CanTakeBack: whether TakeBack would bring anything back; a face claims
//     Ctrl+Z from a box only then.
//   TakeBack: brings the kept evening back, once.
//
// What leaves a command is caught and given as its kind:
//   1. OverflowError (an amount or the total out of range): Overflow.
//   2. std::bad_alloc: OutOfMemory.
//   3. Anything else: Other, the program's fault rather than the user's.
//   A command that runs to its end gives None. No call throws. What a failed
//   command did to the form before it stopped stays (Calculate changes
//   nothing before it has read every box).
#pragma once

#include "core/cost_form.h"
#include "core/reset_undo.h"

namespace tovrin {

enum class Failure { None, Overflow, OutOfMemory, Other };

class Calculator {
 public:
  explicit Calculator(CostForm& form) : form_(form) {}
  Calculator(const Calculator&) = delete;
  Calculator& operator=(const Calculator&) = delete;

  [[nodiscard]] Failure Calculate() noexcept;
  [[nodiscard]] Failure Reset() noexcept;
  [[nodiscard]] Failure Exit() noexcept;
  void Typed() noexcept { undo_.Typed(); }
  bool CanTakeBack() const noexcept { return undo_.CanTakeBack(); }
  [[nodiscard]] Failure TakeBack() noexcept;

 private:
  CostForm& form_;
  ResetUndo undo_;
};

}  // namespace tovrin
