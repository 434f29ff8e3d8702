/*
 * Defines the reward box prizes as a table fixed at compile time, each with an item, an amount and
 * a relative weight.
 */
#pragma once

#include <array>

#include "data/ServerItemIndex.h"

namespace Fizzgrove {

// One prize of the reward boxes and its weight.
struct RewardBoxProbData {
  ServerItemIndex item_index;
  int value;
  int prob;
};

// The weights add up to 1000, so 45 stands for 4.5 percent; changing one weight shifts the share
// of the others.
inline constexpr auto kRewardBoxPrizes = std::to_array<RewardBoxProbData>({
    {ServerItemIndex::Coin, 2, 300},
    {ServerItemIndex::Coin, 3, 100},
    {ServerItemIndex::Coin, 5, 30},
    {ServerItemIndex::Coin, 10, 1},
    {ServerItemIndex::Coin, 20, 1},
    {ServerItemIndex::BoosterHammer, 1, 45},
    {ServerItemIndex::BoosterVBomb, 1, 20},
    {ServerItemIndex::BoosterHBomb, 1, 20},
    {ServerItemIndex::BoosterCandyPack, 1, 3},
    {ServerItemIndex::PreBoosterPlusMove, 1, 160},
    {ServerItemIndex::PreBoosterHBomb, 1, 160},
    {ServerItemIndex::PreBoosterSimpleBomb, 1, 160},
});

}  // namespace Fizzgrove
