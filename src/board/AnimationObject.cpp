#include "board/AnimationObject.h"

#include "play/effects/AnimationController.h"

namespace Fizzgrove {
namespace {

// Whether `part` belongs to a pooled effect that only visits `owner`, and whose settings must stay as they are.
bool IsLent(Ref<SceneObject> part, Ref<SceneObject> owner) {
  return part != owner && (Pool::Of(part) || IsLent(part->Parent(), owner));
}

}  // namespace

void AnimationObject::Configure(const Properties& properties) { properties.Read("aniType", aniType); }

void AnimationObject::Start() {
  animator = Get<Animator>();
  if (aniType == IdleAnimationType::None || AnimationController::Instance().IsRegistedLoopAnimation(aniType)) return;

  if (animator) animator->Play(AnimationController::NoAnimationName);
  for (const auto particles : object()->GetAllInChildren<ParticleSystem>()) {
    if (IsLent(particles->object(), object())) continue;
    particles->playOnAwake = particles->loop = false;
    particles->Stop();
  }
}

}  // namespace Fizzgrove
