#include <array>
#include <map>

#include "data/ServerItemIndex.h"
#include "events/quests/DailyQuestType.h"
#include "ui/UIManager.h"

namespace Fizzgrove {

const Sprite* UIManager::GetServerRewardItemTypeSprite(ServerItemIndex itemIndex) const {
  using enum ServerItemIndex;
  static const std::map<ServerItemIndex, std::string_view> kIcons = {
      {Coin, "ui/coin"},
      {BoosterHammer, "items/hammer"},
      {BoosterCandyPack, "items/candy_pack"},
      {BoosterShuffle, "items/shuffle"},
      {BoosterHBomb, "items/h_bomb"},
      {BoosterVBomb, "items/v_bomb"},
      {PreBoosterPlusMove, "items/pre_moves"},
      {PreBoosterPlusMoveTime, "items/pre_moves"},
      {PreBoosterHBomb, "items/pre_line"},
      {PreBoosterHBombTime, "items/pre_line"},
      {PreBoosterSimpleBomb, "items/pre_bomb"},
      {PreBoosterSimpleBombTime, "items/pre_bomb"},
      {CouponPoint, "items/coupon"},
  };
  if (kIcons.contains(itemIndex)) return Sprite::Find(kIcons.at(itemIndex));
  Log::Warning("No such icon : itemIndex = {}", ToString(itemIndex));
  return nullptr;
}

const Sprite* UIManager::GetServerRewardItemTypeSprite(int chipColour) const {
  constexpr std::array kIcons{"board/chip_red",   "board/chip_orange", "board/chip_yellow",
                              "board/chip_green", "board/chip_blue",   "board/chip_purple"};
  if (chipColour >= 0 && chipColour < std::ssize(kIcons)) return Sprite::Find(kIcons[chipColour]);
  Log::Warning("No such icon : itemIndex = {}", chipColour);
  return nullptr;
}

const Sprite* UIManager::GetDailyQuestMissionSprite(DailyQuestType type) const {
  return Sprite::Find(QuestIconName(type));
}

Vec2 UIManager::GetDailyQuestMissionSize(DailyQuestType type) const {
  using enum DailyQuestType;
  if (type >= UseInGameItemSpoon && type <= UseOutGameItemJellyBomb) return Vec2(0.94f);
  if (type >= ClearLevel && type <= CollectStar) return Vec2(0.76f);
  return type == CollectTrophy ? Vec2(1, 0.8f) : Vec2(1);
}

}  // namespace Fizzgrove
