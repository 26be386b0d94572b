// The five costs of an evening, in the one order in which they are read and
// added. Anything that walks the items walks kCostItems, so the order lives
// in exactly one place.
#pragma once

#include <array>
#include <cstddef>

namespace tovrin {

enum class CostItem { Transportation, Clothing, Tickets, Flowers, Dinner };

inline constexpr std::array<CostItem, 5> kCostItems = {
    CostItem::Transportation, CostItem::Clothing, CostItem::Tickets,
    CostItem::Flowers,        CostItem::Dinner,
};

inline constexpr std::size_t kCostItemCount = kCostItems.size();

// Position of an item in kCostItems, for indexing per-item tables.
constexpr std::size_t IndexOf(CostItem item) { return static_cast<std::size_t>(item); }

}  // namespace tovrin
