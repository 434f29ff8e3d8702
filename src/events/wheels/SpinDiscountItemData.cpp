#include "events/wheels/SpinDiscountItemData.h"

#include <algorithm>

#include "net/TableRows.h"

namespace Fizzgrove {

SpinDiscountItemData::SpinDiscountItemData(int rewardCoin, const std::array<int, kItemCount>& amounts, int saleCoin)
    : rewardCoin(rewardCoin), saleCoin(saleCoin) {
  using enum ServerItemIndex;
  constexpr std::array kItems = {BoosterHammer,      BoosterHBomb,    BoosterVBomb,        BoosterCandyPack,
                                 PreBoosterPlusMove, PreBoosterHBomb, PreBoosterSimpleBomb};
  for (int i = 0; i < kItemCount; ++i) rewardItemDatas[i] = {kItems[i], amounts[i]};
}

SpinDiscountItemData::SpinDiscountItemData(const PacketDataChristmasCoinPackage& row)
    : SpinDiscountItemData(
          row.coin_amount,
          {row.hammer_amount, row.horizontal_dart_amount, row.vertical_dart_amount, row.jelly_bomb_amount,
           row.additional_move_amount, row.horizontal_bomb_amount, row.basic_bomb_amount},
          row.sales_coin_price) {}

// Single precision decides the rounding of some prices. The top of int has no float of its own: it rounds up to 2^31,
// which no int holds, so a price from there on stops at the last float below it.
int SpinDiscountItemData::DiscountedPrice(int discountPercent) const {
  constexpr float kMostPrice = 2'147'483'520.0f;
  const float price = static_cast<float>(100 - discountPercent) / 100 * static_cast<float>(saleCoin);
  return static_cast<int>(std::min(price, kMostPrice));
}

}  // namespace Fizzgrove
