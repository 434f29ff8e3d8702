/*
 * Fades a panel by setting its opacity on each update until the time is up, then runs the caller's
 * action.
 */
#include "ui/widgets/FadingOverlay.h"

namespace Fizzgrove {

void FadingOverlay::BeginFade(FadeState state, Ref<SceneObject> panel, float seconds, Action<> onComplete) {
  CurFadeState = state;
  panel_ = panel;
  elapsed_ = 0;
  duration_ = seconds;
  onComplete_ = std::move(onComplete);
  panel_->SetOpacity(state == FadeState::FadeIn ? 0 : 1);
  object()->SetActive(true);
}

void FadingOverlay::Update() {
  if (CurFadeState == FadeState::None) return;
  elapsed_ += Time::Delta();
  // A duration of 0 never reaches the division, since elapsed_ is not below it.
  const float progress = elapsed_ < duration_ ? elapsed_ / duration_ : 1;
  panel_->SetOpacity(CurFadeState == FadeState::FadeIn ? progress : 1 - progress);
  if (progress < 1) return;
  // The state is None, and a faded-out object inactive, before the action runs.
  if (std::exchange(CurFadeState, FadeState::None) == FadeState::FadeOut) object()->SetActive(false);
  onComplete_();
}

}  // namespace Fizzgrove
