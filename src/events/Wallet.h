#pragma once

#include <string>
#include "analytics/AppEventTypes.h"

namespace Fizzgrove {

// The events' dealings with the player's coins.
namespace Wallet {

// What the report of a payment says besides its amount and category.
struct Purpose {
  int gid = -1;
  std::string specificType = {};
  int itemId = 0;
};

bool CanAfford(int coins);
// Takes the coins and reports it; does nothing and answers false when the player has too few.
bool TrySpend(int coins, CoinCategory category, const Purpose& purpose = {});
// Opens the coin shop, or the offer that comes before it, for a player who is short of coins.
void OfferCoins(CoinCategory category);

}  // namespace Wallet

}  // namespace Fizzgrove
