// The program's three commands, one per button. They keep no state: each
// reads what it needs from the form when it runs.
//
// Calculate: reads the five boxes in CostItem order, each with ReadAmount
//   and NarrowToSingle, adds them with TotalOf, shows SingleToText of the
//   total, with the form's decimal separator, as the caption, and moves the focus to cmdReset so that a following
//   Enter or Space clears the window. The boxes are never rewritten. An
//   OverflowError stops it where it arises: no later box is read, the caption
//   and the focus stay as they were, and the error leaves the command.
// Reset: empties the five boxes in order, then the caption, and puts the
//   focus in txtTransportation. Throws nothing.
// Exit: ends the program. Throws nothing.
#pragma once

#include "core/cost_form.h"

namespace tovrin {

void Calculate(CostForm& form);
void Reset(CostForm& form);
void Exit(CostForm& form);

}  // namespace tovrin
