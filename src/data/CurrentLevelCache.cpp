/*
 * Clears the counters and purchase lists between levels and records whether the player had paid by
 * then, so later purchases leave that answer unchanged.
 */
#include "data/CurrentLevelCache.h"

#include "data/PlayerDataManager.h"

namespace Fizzgrove {

void CurrentLevelCache::Reset() {
  GameKey = -1;
  HadShopOpened = false;
  IsLevelEndedWithSuccess = false;
  CoinMoveCount = 0;
  ADMoveCount = 0;
  IAPProductStack = {};
  CoinItemStack = {};
  UsedBoosterCounts = {};
  PaidBeforeLevel = PlayerDataManager::Instance().IsPaidUser();
}

}  // namespace Fizzgrove
