/*
 * Checks and takes coins from the balance in PlayerDataManager, reports each payment, and sends a
 * player who is short to the shop.
 */
#include "events/Wallet.h"

#include "analytics/AppEventManager.h"
#include "data/PlayerDataManager.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {

bool Wallet::CanAfford(int coins) { return PlayerDataManager::Instance().Coin >= coins; }

bool Wallet::TrySpend(int coins, CoinCategory category, const Purpose& purpose) {
  if (!CanAfford(coins)) return false;
  PlayerDataManager& player = PlayerDataManager::Instance();
  player.DecreaseCoin(coins);
  // The balance before payment is rebuilt from the one after: 380 left after paying 120 is
  // reported as 500, then 380.
  AppEventManager::Instance().SendAppEventCoinConsumed(coins, purpose.gid, player.Coin + coins, player.Coin, category,
                                                       purpose.specificType, purpose.itemId);
  return true;
}

void Wallet::OfferCoins(CoinCategory category) {
  AppEventManager::m_TempBox.coinCategory = category;
  PopupManager::Instance().OpenPopupShopCoin(true);
}

}  // namespace Fizzgrove
