#pragma once

#include "frame/Prelude.h"

namespace Kestrel::CrossPromotion {

// The clock of all the service's waits. It ignores the game's time scale and stands still in the background. One
// instance runs it; any further one removes itself.
class TimeScale : public Behaviour {
 public:
  // Seconds.
  static inline double Time = 0;
  static inline float DeltaTime = 0;

  void Awake() override {
    if (running_) return DestroyBehaviour(this);
    running_ = this;
  }
  void Update() override {
    DeltaTime = Application::IsPaused() ? 0 : engine::Time::UnscaledDelta();
    Time += DeltaTime;
  }

 private:
  static inline Ref<TimeScale> running_;
};

}  // namespace Kestrel::CrossPromotion
