#pragma once

#include <optional>
#include <vector>

#include "analytics/AppEventTypes.h"
#include "data/ServerItemIndex.h"
#include "net/WireRecord.h"
#include "shop/BoosterPackType.h"
#include "shop/PeriodEventData.h"

namespace Fizzgrove {

// What a real-money purchase gives the player. It is plain data, stored before the player pays, so that it can be
// handed over even when the game was killed in between and the popup that offered it is long gone.
struct PurchaseGrant {
  struct Item {
    ServerItemIndex item = ServerItemIndex::None;
    int count = 0;
    WIRE_FIELDS(item, count)
  };

  int coins = 0;                 // added without a report of their own
  std::vector<Item> items = {};  // granted and reported as server rewards
  ItemEarnedBy earnedBy = ItemEarnedBy::Package_Product;
  int couponPoints = 0;
  bool spendsCoupon = false;
  bool fromPiggyBank = false;                       // the coins leave the bank
  std::optional<BoosterPackType> boosterPack = {};  // marked as bought
  std::optional<PeriodEvent> periodPack = {};       // likewise
  WIRE_FIELDS(coins, items, earnedBy, couponPoints, spendsCoupon, fromPiggyBank, boosterPack, periodPack)

  void Apply() const;
};

}  // namespace Fizzgrove
