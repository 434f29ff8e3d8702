#pragma once

#include <array>
#include "lobby/popups/RewardItemData.h"

namespace Fizzgrove {

struct PacketDataChristmasCoinPackage;

// The pack that is sold, for coins, beside a season's discount wheel.
struct SpinDiscountItemData {
  // Hammer, both line boosters, candy pack, and the three pre-boosters.
  static constexpr int kItemCount = 7;

  int rewardCoin = 0;
  std::array<RewardItemData, kItemCount> rewardItemDatas;
  int saleCoin = 0;  // The full price.

  SpinDiscountItemData() = default;
  SpinDiscountItemData(int rewardCoin, const std::array<int, kItemCount>& amounts, int saleCoin);
  explicit SpinDiscountItemData(const PacketDataChristmasCoinPackage& row);

  int DiscountedPrice(int discountPercent) const;
};

}  // namespace Fizzgrove
