/*
 * Crushes the diamond around the bomb in a single step, one frame after the chip has left its
 * slot. Jelly is carried outwards along each arm.
 */
#include "board/specials/SimpleBomb.h"

#include "board/Slot.h"
#include "board/specials/Blast.h"
#include "frame/SoundSFX.h"

namespace Fizzgrove {

void SimpleBomb::Awake() {
  SpecialChip::Awake();
  chipType = ChipType::SimpleBomb;
  aniType = IdleAnimationType::SimpleBomb;
}

void SimpleBomb::ShowCreateEffect() {
  SpecialChip::ShowCreateEffect();
  PlayCreateEffect(SpawnStringBlockType::BombMakeRed + id, 0, 0.5f);
}

Routine SimpleBomb::DestroyChipFunction(bool) {
  const BoardPosition origin = GetSlot()->Cell();
  const Blast blast{.colorId = id, .paintsJelly = HasJelly(origin)};
  BeginGoingOff();
  ParentRemove();
  co_await NextFrame();

  SoundSFX::PlayCap(SFXIndex::SimpleBombRemove);
  ShowAreaBlast(id, Position(), 1);
  ReturnToPool();
  // The chip is already back in its pool, so the hits work from the local origin and blast alone.
  for (const auto& arm : DiamondArms()) {
    // A fresh copy for each arm keeps jelly picked up on one from painting the next.
    Blast alongArm = blast;
    for (const BoardPosition offset : arm) alongArm.HitCarryingJelly(origin + offset, FindRollingDirection(offset));
  }
  Blast::HitOrigin(origin);
}

}  // namespace Fizzgrove
