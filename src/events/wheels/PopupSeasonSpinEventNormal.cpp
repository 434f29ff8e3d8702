/*
 * Supplies the fixed tables of slices and packs that the base popup asks for through its
 * overrides. Each wheel table lists its eight slices as a percentage and a weight, clockwise from
 * the top.
 */
#include "events/wheels/PopupSeasonSpinEventNormal.h"

#include <algorithm>

namespace Fizzgrove {

std::vector<SpinItemData> PopupSeasonSpinEventNormal::spinItemDataFirst() const {
  // The weights total 10000, so 5000 is an even chance of 100 percent off. A slice with weight 0
  // is shown but can't be drawn.
  return {{100, 5000}, {70, 4000}, {50, 500}, {40, 0}, {30, 0}, {20, 0}, {50, 500}, {10, 0}};
}

std::vector<SpinItemData> PopupSeasonSpinEventNormal::spinItemDataUnder50Coin() const {
  return {{100, 1}, {70, 100}, {50, 2000}, {40, 3000}, {30, 1500}, {20, 900}, {50, 2000}, {10, 499}};
}

std::vector<SpinItemData> PopupSeasonSpinEventNormal::spinItemDataOver50Coin() const {
  return {{100, 1}, {70, 100}, {50, 450}, {40, 1500}, {30, 3000}, {20, 2500}, {50, 450}, {10, 1999}};
}

std::optional<SpinDiscountItemData> PopupSeasonSpinEventNormal::spinDiscountItemDataFirst() const {
  return SpinDiscountItemData(3, {0, 0, 0, 0, 1, 1, 1}, 5);
}

// From 5 coins to 55, each at twice its coins, with one of every booster and up to three of every pre-booster.
std::vector<SpinDiscountItemData> PopupSeasonSpinEventNormal::spinDiscountItemData() const {
  constexpr int kPackCount = 11;
  std::vector<SpinDiscountItemData> packs;
  for (int index = 0; index < kPackCount; ++index) {
    const int coins = 5 * (index + 1);
    const int preBoosters = std::min(1 + index / 3, 3);
    // Index 4 gives 25 coins, two of each pre-booster and a price of 50. From index 6 on the cap
    // holds at three.
    packs.push_back({coins, {1, 1, 1, 1, preBoosters, preBoosters, preBoosters}, 2 * coins});
  }
  return packs;
}

}  // namespace Fizzgrove
