/*
 * Declares the timer of the opening picture, which others can poll through IsRunning or wait for
 * with a callback.
 */
#pragma once

#include "frame/InjectableBehaviour.h"

namespace Fizzgrove {

class ICoroutineManager;

// Times the opening picture. Attributes: animationTime, disableCanvasOnCompleted.
class SplashScreen : public InjectableBehaviour {
 public:
  bool IsRunning() const { return animationRunning_; }
  void WaitForSplashScreenAnimation(Action<> callback);

  void Configure(const Properties& properties) override;
  void Awake() override;

 private:
  Routine Animate();
  Routine CallWhenOver(Action<> callback);

  Inject<ICoroutineManager> coroutineManager_;
  float animationTime_ = 0;
  bool disableCanvasOnCompleted_ = false;
  // True from construction, so that a wait begun before Awake does not end at once.
  bool animationRunning_ = true;
};

}  // namespace Fizzgrove
