#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace platform {

// The full-screen ad of the desktop's mediation service. An interstitial can be closed when its countdown ends; a
// rewarded ad at any time, but it pays only after the countdown.
class SampleAdScreen : public engine::Behaviour {
 public:
  // `onClosed` learns whether it was watched to the end.
  void Play(bool rewarded, float seconds, engine::Action<bool> onClosed);
  void Close();

  void Awake() override;
  void Update() override;

 private:
  void ShowProgress();

  engine::Action<bool> onClosed_;
  engine::Ref<engine::Image> ring_;
  engine::Ref<engine::Text> seconds_;
  engine::Ref<engine::SceneObject> countdown_, close_, keepWatching_, earned_;
  bool rewarded_ = false;
  float totalSeconds_ = 0;
  float secondsLeft_ = 0;
};

}  // namespace platform
