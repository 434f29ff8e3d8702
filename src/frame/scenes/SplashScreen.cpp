/*
 * Runs a timer from Awake and calls back whoever waits for its end. CallWhenOver polls the flag
 * that Animate clears, so a callback handed in after the end is still called.
 */
#include "frame/scenes/SplashScreen.h"

#include "frame/ICoroutineManager.h"

namespace Fizzgrove {

void SplashScreen::Configure(const Properties& properties) {
  properties.Read("animationTime", animationTime_);
  properties.Read("disableCanvasOnCompleted", disableCanvasOnCompleted_);
}

void SplashScreen::Awake() {
  InjectableBehaviour::Awake();
  StartRoutine(Animate());
}

Routine SplashScreen::Animate() {
  co_await WaitSeconds(animationTime_);
  animationRunning_ = false;
  if (disableCanvasOnCompleted_) object()->SetActive(false);
}

void SplashScreen::WaitForSplashScreenAnimation(Action<> callback) {
  // The wait runs on the coroutine manager because Animate may deactivate this object as soon as
  // the time is up.
  coroutineManager_->Coroutine(CallWhenOver(std::move(callback)));
}

Routine SplashScreen::CallWhenOver(Action<> callback) {
  co_await WaitWhile([this] { return IsRunning(); });
  callback();
}

}  // namespace Fizzgrove
