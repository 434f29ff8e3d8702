#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

// Lets the clips of a chip's animated part chain: an event in one clip plays the clip that it is named after.
class ChipAnimationEvent : public Behaviour {
 public:
  void Awake() override {
    aniComponent = Get<Animator>();
    if (aniComponent) aniComponent->onEvent.Add({this, &ChipAnimationEvent::PlayAnimation});
  }

  void PlayAnimation(std::string_view name) {
    if (aniComponent) aniComponent->Play(name);
  }

 private:
  Ref<Animator> aniComponent;
};

}  // namespace Fizzgrove
