#pragma once

#include "data/ServerItemIndex.h"

namespace Fizzgrove {

// One reward: an item and its amount, which for a timed pre-booster is seconds.
struct RewardItemData {
  RewardItemData() = default;
  RewardItemData(ServerItemIndex itemIndex, int value) : item_index(itemIndex), value(value) {}

  void Describe(auto& field) { field("item_index", item_index)("value", value); }
  bool operator==(const RewardItemData&) const = default;

  ServerItemIndex item_index = ServerItemIndex::None;
  int value = 0;
};

}  // namespace Fizzgrove
