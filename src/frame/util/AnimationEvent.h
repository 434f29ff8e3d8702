#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

// Passes on the event "OnAnimate" of the clips on its object.
class AnimationEvent : public Behaviour {
 public:
  Action<> onAnimateEvent;

  void OnAnimate() const { onAnimateEvent(); }

  void Awake() override {
    if (const Ref<Animator> animator = Get<Animator>()) animator->onEvent.Add({this, &AnimationEvent::OnClipEvent});
  }

 private:
  void OnClipEvent(std::string_view name) const {
    if (name == "OnAnimate") OnAnimate();
  }
};

}  // namespace Fizzgrove
