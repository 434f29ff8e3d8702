/*
 * Finds the picture name for a kind of daily quest by searching a fixed table from the top.
 */
#include "events/quests/DailyQuestType.h"

#include <utility>

namespace Fizzgrove {
namespace {

using enum DailyQuestType;

// A new kind needs a row here: without one the code still compiles, but the lookup answers an
// empty name, as it does for None. Rows are matched by value, so their order need not follow the
// enum.
constexpr std::pair<DailyQuestType, std::string_view> kIcons[] = {
    {PopRedCandy, "ui/sweet_red"},
    {PopYellowCandy, "ui/sweet_yellow"},
    {PopBlueCandy, "ui/sweet_blue"},
    {PopPurpleCandy, "ui/sweet_purple"},
    {PopOrangeCandy, "ui/sweet_orange"},
    {UseInGameItemSpoon, "items/hammer"},
    {UseInGameItemWhisk, "items/shuffle"},
    {UseInGameItemHBooster, "items/h_bomb"},
    {UseInGameItemVBooster, "items/v_bomb"},
    {UseInGameitemJellyBomb, "items/candy_pack"},
    {UseOutGameItemMoveplus, "items/pre_moves"},
    {UseOutGameItemStripedCandy, "items/pre_line"},
    {UseOutGameItemJellyBomb, "items/pre_bomb"},
    {WatchAdsInGameSpecialBlock, "events/quest_ad_special"},
    {WatchAdsFreeCoin, "events/quest_ad_coin"},
    {WatchAdsRewardAds, "ui/ad"},
    {WatchAdsFailPlusMove, "events/quest_ad_moves"},
    {DailySpin, "events/quest_spin"},
    {ClearLevel, "events/quest_clear"},
    {ClearLevel3Star, "events/quest_three_stars"},
    {CollectStar, "ui/star"},
    {CollectTrophy, "events/trophy"},
    {MakeBlockRocket, "board/winged_blue"},
    {MakeBlockStriped, "board/hbomb_red"},
    {MakeBlockBomb, "board/bomb_green"},
    {MakeBlockSpecial, "events/quest_special"},
    {HardModeReward, "ui/gift"},
    {MakeBlockRainbow, "board/rainbow"},
};

}  // namespace

// The answer views a string literal, so it stays valid after the call and callers may keep it
// without a copy.
std::string_view QuestIconName(DailyQuestType type) {
  for (const auto& [kind, icon] : kIcons) {
    if (kind == type) return icon;
  }
  return {};
}

}  // namespace Fizzgrove
