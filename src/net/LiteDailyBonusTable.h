#pragma once

namespace Fizzgrove {

struct RewardItemData;

// The amounts and weights of a simple daily bonus, as the option table gives them.
struct LiteDailyBonusTable {
  void SetTableFromOptionTable();
  RewardItemData GetRandRewardItemData() const;

  int coinValueMin = 0;
  int coinValueMax = 0;
  int boosterHammerValueMin = 0;
  int boosterHammerValueMax = 0;
  int boosterCandyPackValueMin = 0;
  int boosterCandyPackValueMax = 0;
  int priorityCoin = 0;
  int prioriyBoosterHammer = 0;
  int priorityBoosterCandyPack = 0;
};

}  // namespace Fizzgrove
