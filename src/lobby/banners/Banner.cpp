/*
 * Runs a banner's life as a chain of routines: Start places the view above its resting point and
 * starts ShowTween, which goes on into HideTween unless stopShowDelay is set. HideTween then
 * reports the closing and destroys the object.
 */
#include "lobby/banners/Banner.h"

#include "frame/SoundSFX.h"
#include "lobby/banners/BannerManager.h"

namespace Fizzgrove {
namespace {

constexpr float fromY = 55;
constexpr float tweenValueInTime = 0.4f;
constexpr float tweenValueOutTime = 0.45f;
constexpr float kLandscapeMargin = 300;

}  // namespace

void Banner::Configure(const Properties& properties) {
  properties.Read("stopShowDelay", stopShowDelay);
  properties.Read("tweenValueShowingTime", tweenValueShowingTime);
  ObjectMainView = Require("MainView");
  BGRectTransform = Require("Background");
}

void Banner::Start() {
  object()->SetAnchoredPosition(Vec2(0));
  ObjectMainView->SetLocalPosition({0, fromY});
  StartRoutine(ShowTween());
}

// Set every frame, so the side margins follow when the screen is turned.
void Banner::Update() {
  const float margin = Screen::Width() > Screen::Height() ? kLandscapeMargin : 0;
  BGRectTransform->SetOffsets({margin, BGRectTransform->OffsetMin().y}, {-margin, BGRectTransform->OffsetMax().y});
}

Routine Banner::ShowTween() {
  SoundSFX::Play(SFXIndex::SlidePopupShow);
  co_await Tweens::LocalMoveY(ObjectMainView, -fromY, tweenValueInTime).SetEase(Ease::OutCubic);
  isShowing = true;
  co_await WaitSeconds(tweenValueShowingTime);
  isShowing = false;
  if (!stopShowDelay) co_await HideTween();
}

Routine Banner::HideTween() {
  Tweens::LocalMoveY(ObjectMainView, fromY, tweenValueOutTime).SetEase(Ease::InCubic);
  // The two waits add up to the slide's 0.45 seconds, with the sound after a quarter of it; the
  // banner must not be destroyed before the slide ends.
  co_await WaitSeconds(0.25f * tweenValueOutTime);
  SoundSFX::Play(SFXIndex::SlidePopupHide);
  co_await WaitSeconds(0.75f * tweenValueOutTime);
  CloseBanner();
  Destroy(object());
}

void Banner::CloseBanner() { BannerManager::Instance().Close(); }

}  // namespace Fizzgrove
