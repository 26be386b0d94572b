#include "core/commands.h"

#include <array>

#include "core/amount_reading.h"
#include "core/total.h"

namespace tovrin {

void Calculate(CostForm& form) {
  // Every box is read and narrowed before anything is added, so an overflow
  // in one box leaves the later boxes unread and the window untouched.
  std::array<float, kCostItemCount> amounts{};
  for (const CostItem item : kCostItems) {
    amounts[IndexOf(item)] = NarrowToSingle(ReadAmount(form.GetText(item)));
  }
  const float total = TotalOf(amounts);
  form.SetTotalCaption(SingleToText(total, form.DecimalSeparator()));
  form.MoveFocus(FocusTarget::cmdReset);
}

void Reset(CostForm& form) {
  for (const CostItem item : kCostItems) form.SetText(item, "");
  form.SetTotalCaption("");
  form.MoveFocus(FocusTarget::txtTransportation);
}

void Exit(CostForm& form) { form.EndProgram(); }

}  // namespace tovrin
