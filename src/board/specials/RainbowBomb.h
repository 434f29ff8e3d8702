#pragma once

#include "board/specials/SpecialChip.h"

namespace Fizzgrove {

// The special without a colour. When it is crushed, a RainbowChipMixEffect takes its cell and does the work.
class RainbowBomb : public SpecialChip {
 public:
  using SpecialChip::ShowCreateEffect;
  void ShowCreateEffect() override;
  void PlayIdleAnimation(IdleAnimationType type, AnimationProperty& prop) override;
  void Awake() override;

 private:
  Routine StopAnimation(float seconds);
};

}  // namespace Fizzgrove
