/*
 * Sets up the shared slot machine for Halloween and reports its spins to analytics. The
 * constructor hands the base class the gauge field and its save method as member pointers, so the
 * base class does the spinning and paying.
 */
#include "events/slots/PopupSlotGame.h"

#include "analytics/AppEventManager.h"
#include "data/PlayerDataManager.h"
#include "events/slots/PopupDataHalloweenSlot.h"

namespace Fizzgrove {

PopupSlotGame::PopupSlotGame()
    : SlotMachinePopup({EventConstants::eEventKey::HALLOWEEN, &PlayerDataManager::SlotLuckyGaugeValue,
                        &PlayerDataManager::SaveSlotGameData, CoinCategory::Halloween_Slot,
                        ItemEarnedBy::HalloweenEvent}) {}

void PopupSlotGame::ReportPrize(const SlotPrize& prize, bool wasFree) {
  const int coins = PlayerDataManager::Instance().Coin;
  // The report goes out before the prize is granted, so Coin still lacks the win: 120 coins and a
  // prize of 50 report 120 and 170.
  const int coinsWon = prize.item == ServerItemIndex::Coin ? prize.amount : 0;
  const auto access =
      DataAs<PopupDataHalloweenSlot>() ? eHalloweenSlotAccessed::ICON : eHalloweenSlotAccessed::AUTOMATIC;
  AppEventManager::Instance().SendAppEventHalloweenSlot(coins, coins + coinsWon, access, static_cast<int>(prize.item),
                                                        prize.amount,
                                                        wasFree ? eHalloweenSpinType::Free : eHalloweenSpinType::Coin);
}

}  // namespace Fizzgrove
