/*
 * Manages the effect that covers a special during its creation, and hides the chip when it goes
 * off. The effect can end by its timer or by the chip's despawn, so both go through
 * ReturnCreateEffect.
 */
#include "board/specials/SpecialChip.h"

#include "board/spawn/Pooling.h"
#include "board/spawn/SpawnStringBlock.h"
#include "frame/Utils.h"

namespace Fizzgrove {

void SpecialChip::PlayIdleAnimation(IdleAnimationType, AnimationProperty&) {
  Utils::PlayChildrenParticleSystem(object());
}

void SpecialChip::OnDespawned() {
  ReturnCreateEffect();
  Chip::OnDespawned();
}

void SpecialChip::PlayCreateEffect(SpawnStringBlockType effect, float pinnedSeconds, float seconds) {
  createEffect_ = SpawnStringBlock::GetSpawnBlockObject(effect, object());
  // The chip that it stood in for last may have hidden it along with itself.
  Utils::EnableAllSpriteRenderer(createEffect_);
  StartRoutine(WaitCreateEffect(pinnedSeconds, seconds));
}

Routine SpecialChip::WaitCreateEffect(float pinnedSeconds, float seconds) {
  if (pinnedSeconds > 0) {
    canMove = false;
    co_await WaitSeconds(pinnedSeconds);
    // A chip that was set off during the wait has to stay pinned.
    canMove = !destroing;
  }
  // The pinned time is part of the whole: 0 and 0.5 wait the full 0.5 seconds here.
  co_await WaitSeconds(seconds - pinnedSeconds);
  ReturnCreateEffect();
  if (!destroing) Utils::EnableAllSpriteRenderer(object());
}

void SpecialChip::ReturnCreateEffect() {
  const Ref<SceneObject> effect = std::exchange(createEffect_, {});
  // The field is emptied first, so a second call does nothing, and an effect that now hangs under
  // another parent is left alone.
  if (effect && effect->Parent() == object()) Fizzgrove::ReturnToPool(effect);
}

void SpecialChip::BeginGoingOff() {
  canMove = false;
  SetIsMatching(true);
  Utils::DisableAllSpriteRenderer(object());
}

}  // namespace Fizzgrove
