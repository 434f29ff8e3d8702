/*
 * Sends one wave along the row and one along the column of its cell, started together so that they
 * run side by side, and hits the origin cell only after both have ended.
 */
#include "board/combinations/HVBombMixEffect.h"

#include "board/spawn/SpawnStringEffect.h"
#include "frame/SoundSFX.h"

namespace Fizzgrove {

Routine HVBombMixEffect::MixEffect() {
  BeginBlast();
  if (id != kNoColor) SpawnStringEffect::Show(SpawnStringEffectType::HVBombMixCrush, Position(), 1.5f);
  SoundSFX::Play(SFXIndex::HVBombMix);
  ParentRemove();
  co_await WaitSeconds(0.15f);

  const RoutineHandle row = StartRoutine(Wave(blast_, cell_, Axis::Row));
  const RoutineHandle column = StartRoutine(Wave(blast_, cell_, Axis::Column));
  co_await row;
  co_await column;
  co_await WaitSeconds(0.12f);
  Blast::HitOrigin(cell_);
}

}  // namespace Fizzgrove
