/*
 * Lists the packs sold for coins and finds a booster's packs with their text keys.
 */
#include "shop/itemstore/InGameItemStoreDataConsts.h"

namespace Fizzgrove {

using Consts = InGameItemStoreDataConsts;

// The order within a list matters: GetPriceOfBooster1 reads the first pack as the single one, and
// PopupBoosterx3 sells the last. The sale rate is a stored figure, so a change of price does not
// move it.
const Consts::Packs Consts::ListHammerStore = {
    {{BoosterType::Hammer, 7, 1, 8, 0}, {BoosterType::Hammer, 11, 2, 14, 14}, {BoosterType::Hammer, 12, 3, 20, 20}}};
const Consts::Packs Consts::ListCandyPackStore = {{{BoosterType::CandyPack, 8, 1, 25, 0},
                                                   {BoosterType::CandyPack, 15, 2, 45, 14},
                                                   {BoosterType::CandyPack, 16, 3, 69, 20}}};
const Consts::Packs Consts::ListHBombStore = {
    {{BoosterType::HBomb, 25, 1, 8, 0}, {BoosterType::HBomb, 26, 2, 14, 14}, {BoosterType::HBomb, 27, 3, 20, 20}}};
const Consts::Packs Consts::ListVBombStore = {
    {{BoosterType::VBomb, 29, 1, 8, 0}, {BoosterType::VBomb, 30, 2, 14, 14}, {BoosterType::VBomb, 31, 3, 20, 20}}};

std::optional<Consts::Shelf> Consts::TryGetItemDataForShop(BoosterType boosterType) {
  const std::pair<const Packs&, std::string> shelves[] = {{ListHammerStore, "POPUP_BOOSTER_STORE_HAMMER"},
                                                          {ListCandyPackStore, "POPUP_BOOSTER_STORE_CANDYPACK"},
                                                          {ListHBombStore, "POPUP_BOOSTER_STORE_HBOMB"},
                                                          {ListVBombStore, "POPUP_BOOSTER_STORE_VBOMB"}};
  for (const auto& [packs, textKey] : shelves) {
    // The first pack stands for the whole list, so a list must hold one booster type. Hammer
    // yields POPUP_BOOSTER_STORE_HAMMER_TITLE and POPUP_BOOSTER_STORE_HAMMER_DESC.
    if (packs.front().Type == boosterType) return Shelf{packs, textKey + "_TITLE", textKey + "_DESC"};
  }
  return std::nullopt;
}

int Consts::GetPriceOfBooster1(BoosterType boosterType) {
  const auto shelf = TryGetItemDataForShop(boosterType);
  // Gives 8 coins for a hammer and 25 for a candy pack.
  return shelf ? shelf->itemDataList.front().Price : 0;
}

}  // namespace Fizzgrove
