#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "play/BoosterType.h"

namespace Fizzgrove {

// A pack of boosters that is sold for coins during a level.
struct InGameItemData {
  BoosterType Type;
  int ItemId;
  int Count;
  int Price;     // coins
  int SaleRate;  // per cent, as its badge shows it; 0 shows none
};

// The packs of the in-level booster store, smallest first. The shuffle and the pre-boosters have none.
struct InGameItemStoreDataConsts {
  using Packs = std::array<InGameItemData, 3>;
  struct Shelf {
    std::span<const InGameItemData> itemDataList;
    std::string titleTextKey;
    std::string descriptionTextKey;
  };

  static const Packs ListHammerStore;
  static const Packs ListCandyPackStore;
  static const Packs ListHBombStore;
  static const Packs ListVBombStore;

  static std::optional<Shelf> TryGetItemDataForShop(BoosterType boosterType);
  // The price of a single booster; 0 for one that is not sold.
  static int GetPriceOfBooster1(BoosterType boosterType);
};

}  // namespace Fizzgrove
