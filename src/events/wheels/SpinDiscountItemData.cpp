#include "events/wheels/SpinDiscountItemData.h"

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

// Single precision decides the rounding of some prices.
int SpinDiscountItemData::DiscountedPrice(int discountPercent) const {
  return static_cast<int>(static_cast<float>(100 - discountPercent) / 100 * static_cast<float>(saleCoin));
}

}  // namespace Fizzgrove
