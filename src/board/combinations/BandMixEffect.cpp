/*
 * Sweeps a band of three lanes outwards from the effect's cell, one distance at a time in both
 * directions along the axis, and hits that cell itself last.
 */
#include "board/combinations/BandMixEffect.h"

#include "board/spawn/SpawnStringEffect.h"
#include "frame/SoundSFX.h"

namespace Fizzgrove {

Routine BandMixEffect::MixEffect() {
  using enum SpawnStringEffectType;
  BeginBlast();
  if (id != kNoColor)
    SpawnStringEffect::Show(axis_ == Axis::Row ? HBombBombMixCrush : VBombBombMixCrush, Position(), 1.6f);
  SoundSFX::Play(SFXIndex::HVBombSimpleBombMix);
  co_await WaitSeconds(0.3f);

  for (int distance = 0; distance < kBoardSide; ++distance) {
    HitFronts(distance);
    co_await WaitSeconds(0.05f);
  }
  Blast::HitOrigin(cell_);
}

void BandMixEffect::HitFronts(int distance) const {
  const auto [oneWay, otherWay] = SidesOf(axis_);
  for (const int lane : {-1, 0, 1}) {
    // The middle of the first step is the effect's own cell, left to HitOrigin.
    if (distance == 0 && lane == 0) continue;
    const BoardPosition start = StepsFrom(cell_, axis_ == Axis::Row ? Side::Top : Side::Right, lane);
    blast_.Hit(StepsFrom(start, oneWay, distance), oneWay);
    // At distance 0 both ways meet in one cell, so it is hit once: 2 hits at first, then 6 a step.
    if (distance > 0) blast_.Hit(StepsFrom(start, otherWay, distance), otherWay);
  }
}

}  // namespace Fizzgrove
