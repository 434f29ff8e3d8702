#pragma once

namespace Fizzgrove {

// The objects of the "GamePlaying" pool.
// clang-format off
enum class SpawnStringGamePlayingType {
  MovableBoardEffect = 0,
  BossCursorAppear = 1, BossCursor, BossAttack,
  CrowMove = 4, CrowBeAttacked, CrowRemove,
  MagicalCrowMove = 7, MagicalCrowBeAttacked, MagicalCrowRemove, MagicalCrowAttack, MagicalCrowAttackedBlock,
  EffectDiggingCollect = 12, EffectDiggingCollectTreasureG1, EffectDiggingCollectTreasureG2,
  EffectDiggingCollectTreasureG3,
  PocketCollect = 16,
  Max = 17,
};
// clang-format on

// The type that lies `steps` further on, such as that of another colour.
constexpr SpawnStringGamePlayingType operator+(SpawnStringGamePlayingType first, int steps) {
  return static_cast<SpawnStringGamePlayingType>(static_cast<int>(first) + steps);
}

}  // namespace Fizzgrove
