#pragma once

#include <span>
#include <string>

#include "shop/itemstore/InGameItemStoreDataConsts.h"
#include "ui/Popup.h"

// What the two popups that sell boosters for coins do alike.
namespace Fizzgrove::BoosterSale {

// Raises the coin counter and fills the popup's "Title" and "Description". Answers the booster's packs.
std::span<const InGameItemData> Present(const Popup& popup, BoosterType boosterType, bool tutorial);
// Takes the coins and gives the boosters. Short of coins, it opens the coin shop instead and answers false.
bool Buy(const InGameItemData& pack, const std::string& reportText);
// After a sale: closes the popup of that kind if it is on top.
void Finish(PopupType seller);
// A level has no coin counter; the lobby keeps its own, under the popups.
void PutCoinCounterAway();

}  // namespace Fizzgrove::BoosterSale
