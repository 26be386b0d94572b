#include "core/commands.h"

#include <array>
#include <cstddef>
#include <string>

#include "core/amount_reading.h"
#include "core/total.h"

namespace tovrin {

void Calculate(CostForm& form) {
  // Every box is read and narrowed before anything is added or shown, so an
  // overflow in one box leaves the later boxes unread and the window
  // untouched.
  std::array<float, kCostItemCount> amounts{};
  std::array<bool, kCostItemCount> whole{};
  std::array<std::size_t, kCostItemCount> used{};
  for (const CostItem item : kCostItems) {
    const std::size_t i = IndexOf(item);
    const std::string text = form.GetText(item);
    const AmountReading reading = ReadAmountWithLength(text);
    amounts[i] = NarrowToSingle(reading.amount);
    used[i] = reading.used;
    whole[i] = reading.used == text.size();
  }
  const float total = TotalOf(amounts);
  const std::string separator = form.DecimalSeparator();
  for (const CostItem item : kCostItems) {
    const std::size_t i = IndexOf(item);
    if (whole[i]) {
      form.ShowCounted(item, std::nullopt);
    } else {
      form.ShowCounted(item, PartlyCounted{used[i], SingleToText(amounts[i], separator)});
    }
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

std::optional<Evening> RememberEvening(const CostForm& form) {
  Evening evening;
  bool anything = false;
  for (const CostItem item : kCostItems) {
    const std::size_t i = IndexOf(item);
    evening.texts[i] = form.GetText(item);
    evening.counted[i] = form.GetCounted(item);
    anything = anything || !evening.texts[i].empty();
  }
  evening.caption = form.GetTotalCaption();
  if (!anything && evening.caption.empty()) return std::nullopt;
  return evening;
}

void BringBack(CostForm& form, const Evening& evening) {
  for (const CostItem item : kCostItems) form.SetText(item, evening.texts[IndexOf(item)]);
  for (const CostItem item : kCostItems)
    form.ShowCounted(item, evening.counted[IndexOf(item)]);
  form.SetTotalCaption(evening.caption);
  form.MoveFocus(FocusTarget::cmdReset);
}

}  // namespace tovrin
