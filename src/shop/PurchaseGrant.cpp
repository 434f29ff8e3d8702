/*
 * Turns one paid grant into changes of the player's data: coins, items, coupon points and the
 * marks of bought packs. It reads only the grant and that data, so no popup has to be open.
 */
#include "shop/PurchaseGrant.h"

#include <algorithm>

#include "analytics/AppEventManager.h"
#include "data/PlayerDataManager.h"

namespace Fizzgrove {

void PurchaseGrant::Apply() const {
  auto& player = PlayerDataManager::Instance();
  player.IncreaseCoin(coins);
  // With 500 coins granted and 300 in the bank, only 300 leave it.
  if (fromPiggyBank) player.SavePigCoin(-std::min(coins, player._pigCoin));
  for (const auto& [item, count] : items) player.RewardServerItem(item, count, earnedBy);

  if (couponPoints > 0) {
    AppEventManager::Instance().SendAppEvenCouponBlock(couponPoints, player.lastPlayedLevel, player._salePoints,
                                                       SaturatingAdd(player._salePoints, couponPoints), "1. Purchase");
  }
  if (couponPoints > 0 || spendsCoupon) player.SaveAndUpdateShopSalePoint(couponPoints, spendsCoupon);

  if (boosterPack) player.SetBuyBoosterPack(*boosterPack);
  if (periodPack) PeriodEventData::SetBuyPeriodEventPack(*periodPack);
}

}  // namespace Fizzgrove
