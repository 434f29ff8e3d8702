/*
 * Answers idle cues in one of three ways: an override plays particles, runs tweeners forward or
 * sets an animator trigger. The milk is first silenced in Start, so its particles wait for a cue.
 */
#include "play/effects/Decorations.h"

#include "play/effects/AnimationController.h"

namespace Fizzgrove {

void AnimationMilk::Start() {
  AnimationObject::Start();
  const Ref<SceneObject> milk = Find("milk");
  if (!milk) return;
  for (const auto system : milk->GetAllInChildren<ParticleSystem>(true)) {
    // Without looping, one cue gives one burst; Stop ends a burst that began on waking.
    system->playOnAwake = system->loop = false;
    system->Stop();
  }
}

void AnimationBringdownEntry::PlayIdleAnimation(IdleAnimationType, AnimationProperty&) {
  for (const auto tweener : object()->GetAllInChildren<UITweener>()) tweener->PlayForward();
}

void AnimationMarzipathExit::PlayIdleAnimation(IdleAnimationType, AnimationProperty&) {
  if (animator) animator->SetTrigger(AnimationController::IdleAnimationName);
}

void AnimationGingermanUnderTile::PlayIdleAnimation(IdleAnimationType, AnimationProperty& prop) {
  if (animator) CueIdleAnimation(*this, prop, {this, &AnimationGingermanUnderTile::SetTriggerIdleAnimation});
}

void AnimationGingermanUnderTile::SetTriggerIdleAnimation() {
  // Cues may arrive after a wait, so the clip is tested at this moment.
  if (!animator->CurrentClip().starts_with("Rotation_")) animator->SetTrigger(AnimationController::IdleAnimationName);
}

}  // namespace Fizzgrove
