#pragma once

#include <string>

namespace Fizzgrove {

// The items of rewards, by the numbers that the server and its tables use. The timed ones are counted in seconds.
enum class ServerItemIndex {
  None = 0,
  Coin = 1,
  BoosterHammer = 7,
  BoosterCandyPack = 8,
  BoosterShuffle = 16,
  BoosterHBomb = 17,
  BoosterVBomb = 18,
  PreBoosterPlusMove = 19,
  PreBoosterHBomb = 20,
  PreBoosterSimpleBomb = 21,
  CouponPoint = 30,
  PreBoosterPlusMoveTime = 41,
  PreBoosterSimpleBombTime = 42,
  PreBoosterHBombTime = 43,
  Max = 44,
};

constexpr bool IsTimedItem(ServerItemIndex item) {
  return item >= ServerItemIndex::PreBoosterPlusMoveTime && item <= ServerItemIndex::PreBoosterHBombTime;
}

// The member's name, or the number when it is no member.
std::string ToString(ServerItemIndex item);

}  // namespace Fizzgrove
