#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

// Plays the layout tween on its object again at a fixed interval. Attribute: delay (the interval, in seconds).
class TweenLoopRestarter : public Behaviour {
 public:
  float delay = 1;

  void Configure(const Properties& properties) override { properties.Read("delay", delay); }
  void Start() override { StartRoutine(RestartForever()); }

 private:
  Routine RestartForever() {
    const Ref<UITweener> tween = Get<UITweener>();
    while (tween) {
      co_await WaitSeconds(delay);
      tween->ResetToBeginning();
      tween->PlayForward();
    }
  }
};

}  // namespace Fizzgrove
