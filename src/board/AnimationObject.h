#pragma once

#include "frame/Prelude.h"
#include "play/effects/IdleAnimation.h"

namespace Fizzgrove {

// The base of chips, blocks and decorations: something on the board that the animation controller can bring to life.
// Unless its kind plays in a loop, it holds still until it is asked. Attribute: aniType.
class AnimationObject : public Behaviour {
 public:
  Ref<Animator> animator;
  IdleAnimationType aniType = IdleAnimationType::None;

  virtual void PlayIdleAnimation(IdleAnimationType /*type*/, AnimationProperty& /*prop*/) {}

  void Configure(const Properties& properties) override;
  void Start() override;
};

}  // namespace Fizzgrove
