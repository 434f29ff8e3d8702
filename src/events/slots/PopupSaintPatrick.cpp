#include "events/slots/PopupSaintPatrick.h"

#include <algorithm>
#include "data/PlayerDataManager.h"

namespace Fizzgrove {
namespace {

using enum ServerItemIndex;

// The lines of the pay table, by the item of the reward row and the least amount.
constexpr std::array<SlotPrize, 9> kPayLines = {{{Coin, 100},
                                                 {Coin, 15},
                                                 {Coin, 0},
                                                 {PreBoosterSimpleBomb, 0},
                                                 {BoosterCandyPack, 0},
                                                 {BoosterHBomb, 0},
                                                 {BoosterVBomb, 0},
                                                 {BoosterHammer, 0},
                                                 {PreBoosterHBomb, 0}}};

}  // namespace

PopupSaintPatrick::PopupSaintPatrick()
    : SlotMachinePopup({EventConstants::eEventKey::SAINTPATRICK, &PlayerDataManager::SaintSlotLuckyGaugeValue,
                        &PlayerDataManager::SaveSaintSlotGameData, CoinCategory::SaintPatrick_Slot,
                        ItemEarnedBy::SaintPatickEvent}) {}

void PopupSaintPatrick::ActiceFalseEffect(int idx) {
  int line = 0;
  for (const auto& light : FindAll("PayLight")) light->SetActive(line++ == idx);
}

// This event's rows name each line booster by the other's number. Its layout swaps their pictures to match.
ServerItemIndex PopupSaintPatrick::ItemPaidFor(const SlotPrize& prize) const {
  if (prize.item == BoosterHBomb) return BoosterVBomb;
  return prize.item == BoosterVBomb ? BoosterHBomb : prize.item;
}

void PopupSaintPatrick::ShowLastPrize(const SlotPrize& prize) {
  const auto line = std::ranges::find_if(
      kPayLines, [&prize](const SlotPrize& least) { return prize.item == least.item && prize.amount >= least.amount; });
  if (line != kPayLines.end()) _tableIdx = static_cast<int>(line - kPayLines.begin());
  ActiceFalseEffect(_tableIdx);
}

}  // namespace Fizzgrove
