#pragma once

#include "board/chips/Chip.h"
#include "board/spawn/SpawnStringBlockType.h"

namespace Fizzgrove {

// What the specials share: an effect that stands in for the chip while it is being made, and idle sparkles.
class SpecialChip : public Chip {
 public:
  void PlayIdleAnimation(IdleAnimationType type, AnimationProperty& prop) override;
  void OnDespawned() override;

 protected:
  // Shows `effect` on the chip for `seconds`, and keeps the chip from falling for the first `pinnedSeconds` of them.
  void PlayCreateEffect(SpawnStringBlockType effect, float pinnedSeconds, float seconds);
  // Pins and hides the chip, and keeps the board busy until it is back in its pool.
  void BeginGoingOff();

 private:
  Routine WaitCreateEffect(float pinnedSeconds, float seconds);
  void ReturnCreateEffect();

  Ref<SceneObject> createEffect_;
};

}  // namespace Fizzgrove
