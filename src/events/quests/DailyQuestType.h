#pragma once

#include <string_view>

namespace Fizzgrove {

// What a daily quest counts. The values are those of the server's table, and are stored.
enum class DailyQuestType {
  None = 0,
  PopRedCandy = 1001,
  PopYellowCandy,
  PopBlueCandy,
  PopPurpleCandy,
  PopOrangeCandy,
  UseInGameItemSpoon = 2001,  // The hammer.
  UseInGameItemWhisk,         // The shuffle.
  UseInGameItemHBooster,
  UseInGameItemVBooster,
  UseInGameitemJellyBomb,  // The candy pack.
  UseOutGameItemMoveplus,
  UseOutGameItemStripedCandy,
  UseOutGameItemJellyBomb,
  WatchAdsInGameSpecialBlock = 3001,
  WatchAdsFreeCoin,
  WatchAdsRewardAds,
  WatchAdsFailPlusMove,
  DailySpin,
  ClearLevel = 4001,
  ClearLevel3Star,
  CollectStar,
  CollectTrophy,
  MakeBlockRocket = 5001,  // The 2x2 special.
  MakeBlockStriped,
  MakeBlockBomb,
  MakeBlockSpecial,
  HardModeReward,
  MakeBlockRainbow,
};

// The moments at which the toast of a finished quest may show.
enum class DailyQuestAlertType { InGame, Trophy, RewardAds };

// The name of the quest's picture; empty for an unknown kind.
std::string_view QuestIconName(DailyQuestType type);

}  // namespace Fizzgrove
