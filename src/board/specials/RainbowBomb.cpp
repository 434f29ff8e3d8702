/*
 * Shows the colourless special's creation and drives its idle animation through animator triggers.
 * A timed idle is stopped by a second trigger after its time has passed.
 */
#include "board/specials/RainbowBomb.h"

#include "play/GameMain.h"
#include "play/effects/AnimationController.h"

namespace Fizzgrove {

void RainbowBomb::Awake() {
  SpecialChip::Awake();
  chipType = ChipType::RainbowBomb;
  aniType = IdleAnimationType::Rainbow;
}

void RainbowBomb::ShowCreateEffect() {
  SpecialChip::ShowCreateEffect();
  PlayCreateEffect(SpawnStringBlockType::RainbowBombMake, GameMain::BlockDropDelayTime, 0.7f);
}

void RainbowBomb::PlayIdleAnimation(IdleAnimationType type, AnimationProperty& prop) {
  if (animator) animator->SetTrigger(AnimationController::IdleAnimationName);
  // A looping idle ends here: it gets no stop trigger and does not play the particles of the base
  // class.
  if (prop.isLoop) return;
  if (animator) StartRoutine(StopAnimation(prop.time));
  SpecialChip::PlayIdleAnimation(type, prop);
}

Routine RainbowBomb::StopAnimation(float seconds) {
  co_await WaitSeconds(seconds);
  animator->SetTrigger(AnimationController::IdleStopAnimationName);
}

}  // namespace Fizzgrove
