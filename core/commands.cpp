#include "core/commands.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "core/amount_reading.h"
#include "core/total.h"

namespace tovrin {

void Calculate(CostForm& form) {
  // Every box is read and narrowed before anything is added or shown, so an
  // overflow in one box leaves the later boxes unread and the window
  // untouched.
  std::array<float, kCostItemCount> amounts{};
  // For each box not read whole, the bytes of it that counted.
  std::array<std::optional<std::size_t>, kCostItemCount> partly{};
  // The boxes are read with the separator the total is written with, so
  // the user's own decimal mark counts and a total pasted back reads whole.
  const std::string& separator = form.DecimalSeparator();
  for (const CostItem item : kCostItems) {
    const std::size_t i = IndexOf(item);
    const std::string text = form.GetText(item);
    const AmountReading reading = ReadAmountWithLength(text, separator);
    amounts[i] = NarrowToSingle(reading.amount);
    if (reading.used != text.size()) partly[i] = reading.used;
  }
  const float total = TotalOf(amounts);
  for (const CostItem item : kCostItems) {
    const std::size_t i = IndexOf(item);
    std::optional<PartlyCounted> counted;
    if (partly[i])
      counted = PartlyCounted{*partly[i], SingleToText(amounts[i], separator)};
    form.ShowCounted(item, counted);
  }
  form.SetTotalCaption(SingleToText(total, separator));
  form.MoveFocus(FocusTarget::cmdReset);
}

void Reset(CostForm& form) {
  for (const CostItem item : kCostItems) form.SetText(item, "");
  form.SetTotalCaption("");
  form.MoveFocus(FocusTarget::txtTransportation);
}

void Exit(CostForm& form) { form.EndProgram(); }

}  // namespace tovrin
