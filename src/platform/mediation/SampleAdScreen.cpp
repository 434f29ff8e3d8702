/*
 * Counts an ad down and tells the caller, once the player closes it, whether the countdown had run
 * out. Play sets the terms, Update takes each frame's time off, and ShowProgress derives from the
 * time left which controls are visible.
 */
#include "platform/mediation/SampleAdScreen.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace platform {

using namespace engine;

void SampleAdScreen::Awake() {
  ring_ = Require<Image>("Ring");
  seconds_ = Require<Text>("Seconds");
  countdown_ = Require("Countdown");
  close_ = Require("CloseAd");
  keepWatching_ = Require("KeepWatching");
  earned_ = Require("Earned");
  OnClick("CloseAd", {this, &SampleAdScreen::Close});
}

void SampleAdScreen::Play(bool rewarded, float seconds, Action<bool> onClosed) {
  rewarded_ = rewarded;
  totalSeconds_ = secondsLeft_ = seconds;
  onClosed_ = std::move(onClosed);
  ShowProgress();
}

void SampleAdScreen::Update() {
  // Unscaled time keeps the countdown running while the game's own time is slowed or stopped.
  secondsLeft_ -= Time::UnscaledDelta();
  ShowProgress();
}

void SampleAdScreen::ShowProgress() {
  const bool over = secondsLeft_ <= 0;
  countdown_->SetActive(!over);
  close_->SetActive(over || rewarded_);
  keepWatching_->SetActive(rewarded_ && !over);
  earned_->SetActive(rewarded_ && over);
  // Returning here also keeps a length of zero out of the division below.
  if (over) return;
  ring_->fillAmount = secondsLeft_ / totalSeconds_;
  // Rounded up, so 4.2 seconds left reads 5, and 0 is never shown.
  seconds_->SetNumber(static_cast<int>(std::ceil(secondsLeft_)));
}

void SampleAdScreen::Close() {
  Destroy(object());
  onClosed_(secondsLeft_ <= 0);
}

}  // namespace platform
