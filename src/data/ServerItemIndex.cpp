#include "data/ServerItemIndex.h"

#include <map>

namespace Fizzgrove {

std::string ToString(ServerItemIndex item) {
  using enum ServerItemIndex;
  static const std::map<ServerItemIndex, const char*> kNames = {
      {None, "None"},
      {Coin, "Coin"},
      {BoosterHammer, "BoosterHammer"},
      {BoosterCandyPack, "BoosterCandyPack"},
      {BoosterShuffle, "BoosterShuffle"},
      {BoosterHBomb, "BoosterHBomb"},
      {BoosterVBomb, "BoosterVBomb"},
      {PreBoosterPlusMove, "PreBoosterPlusMove"},
      {PreBoosterHBomb, "PreBoosterHBomb"},
      {PreBoosterSimpleBomb, "PreBoosterSimpleBomb"},
      {CouponPoint, "CouponPoint"},
      {PreBoosterPlusMoveTime, "PreBoosterPlusMoveTime"},
      {PreBoosterSimpleBombTime, "PreBoosterSimpleBombTime"},
      {PreBoosterHBombTime, "PreBoosterHBombTime"},
      {Max, "Max"},
  };
  const auto found = kNames.find(item);
  return found != kNames.end() ? found->second : std::to_string(static_cast<int>(item));
}

}  // namespace Fizzgrove
