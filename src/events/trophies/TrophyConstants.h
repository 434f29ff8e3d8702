#pragma once

namespace Fizzgrove {

struct TrophyConstants {
  static constexpr int RewardPerTrophy = 15;  // Trophies for each reward.
  static constexpr int RewardSectionNum = 3;  // Rewards shown on the track at one time.
  static constexpr int TrophiesPerSection = RewardPerTrophy * RewardSectionNum;
};

}  // namespace Fizzgrove
