#pragma once

namespace Fizzgrove {

// The place in the game that asks for an ad.
enum class AdsEventType {
  None,
  CommonBanner,
  LevelQuit,
  LevelStart,
  ShopCoin,
  LevelFailFreeMove,
  InGameHVBlock,
  PreBooster,
  LevelStartFreeMove,
  InGameStartFreeMove,
  BonusRewardBox,
  DailySpin,
  RewardDouble,
  PartyTimeFreePoint,
  PartyTimeKeepPoint,
  DailyQuestChange,
};

}  // namespace Fizzgrove
