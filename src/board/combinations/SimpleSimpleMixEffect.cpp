/*
 * Hits the 25 cells around and including its own in a single step, giving each the direction in
 * which it lies, and hits the origin once more a second later.
 */
#include "board/combinations/SimpleSimpleMixEffect.h"

#include "board/spawn/SpawnStringEffect.h"
#include "frame/SoundSFX.h"

namespace Fizzgrove {

Routine SimpleSimpleMixEffect::MixEffect() {
  constexpr int kReach = 2;
  BeginBlast();
  SpawnStringEffect::Show(SpawnStringEffectType::BombBombMixCrush, Position(), 1.2f);
  SoundSFX::Play(SFXIndex::SimpleSimpleBombMix);
  for (int dy = -kReach; dy <= kReach; ++dy) {
    for (int dx = -kReach; dx <= kReach; ++dx)
      blast_.Hit(cell_ + BoardPosition(dx, dy), FindRollingDirection({dx, dy}));
  }
  co_await WaitSeconds(1);
  Blast::HitOrigin(cell_);
}

}  // namespace Fizzgrove
