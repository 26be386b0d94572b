// The program's three commands, one per button. They keep no state: each
// reads what it needs from the form when it runs.
//
// Calculate:
//   1. Reads the five boxes in CostItem order, each with ReadAmountWithLength
//      (the form's decimal separator a decimal mark beside the period) and
//      NarrowToSingle.
//   2. Adds them with TotalOf.
//   3. Tells the form, for each box, whether its text was read whole or only
//      in part (ShowCounted: how much counted, and the amount it gave,
//      written with the form's decimal separator).
//   4. Shows SingleToText of the total, with that separator, as the caption.
//   5. Moves the focus to cmdReset, so that a following Enter or Space
//      clears the window.
//   The boxes are never rewritten. An OverflowError stops it where it
//   arises: no later box is read, the marks, the caption and the focus stay
//   as they were, and the error leaves the command.
// Reset: empties the five boxes in order, then the caption, and puts the
//   focus in txtTransportation. Throws nothing.
// Exit: ends the program. Throws nothing.
//
// Taking back a Reset is in core/reset_undo.h; the order in which a face
// runs these and takes back a Reset, and the kinds of failure it is told, in
// core/calculator.h.
#pragma once

#include "core/cost_form.h"

namespace tovrin {

void Calculate(CostForm& form);
void Reset(CostForm& form);
void Exit(CostForm& form);

}  // namespace tovrin
