/*
 * Runs a banner through one slide in, a rest and one slide out, driven by routines. Start launches
 * ShowTween, which ends in HideTween, and HideTween calls OnEventClose; a press goes to the same
 * OnEventClose. The flags isShowing, stopShowDelay and tweenIsOver decide whether such a call is
 * ignored, cuts the rest short or really closes.
 */
#include "play/popups/PopupGameMessage.h"

#include "frame/SoundSFX.h"
#include "frame/scenes/SceneControlManager.h"
#include "frame/scenes/UISceneLoading.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {

void PopupGameMessage::Configure(const Properties& properties) {
  Popup::Configure(properties);
  properties.Read("tweenValueInTime", tweenValueInTime);
  properties.Read("tweenValueShowingTime", tweenValueShowingTime);
  properties.Read("tweenValueOutTime", tweenValueOutTime);
}

void PopupGameMessage::Awake() {
  Popup::Awake();
  ObjectMainView = Require("MainView");
  BGRectTransform = Require("Ribbon");
  for (const char* area : {"Dismiss", "Ribbon"}) OnClick(area, {this, &PopupGameMessage::OnEventClose});
}

void PopupGameMessage::Start() {
  Popup::Start();
  // Starts below the screen: a height of 1920 gives -1260.
  fromY = static_cast<float>(-300 - Screen::Height() / 2);
  ObjectMainView->SetLocalPosition({0, fromY});
  HoldPresses(ObjectMainView, true);
  CoroutineShowTween = StartRoutine(ShowTween());
}

void PopupGameMessage::Update() {
  // Worked out anew in each Update, so the ribbon follows a turned or resized screen. The negative
  // margin pushes it past both side edges.
  const float margin = Screen::Height() < Screen::Width() ? 128 : -100;
  BGRectTransform->SetOffsets({margin, BGRectTransform->OffsetMin().y}, {-margin, BGRectTransform->OffsetMax().y});
}

Routine PopupGameMessage::ShowTween() {
  if (m_PopupType == PopupType::PopupGameMessageStart) co_await WaitSeconds(UISceneLoading::FadeOutDefaultTimes);
  SoundSFX::Play(SFXIndex::SlidePopupShow);
  co_await Tweens::LocalMoveY(ObjectMainView, 0, tweenValueInTime).SetEase(Ease::OutCubic);
  HoldPresses(ObjectMainView, false);
  isShowing = true;
  co_await WaitSeconds(tweenValueShowingTime);
  isShowing = false;
  // A subclass can hold the banner past its rest, as the start banner does while an ad is pending.
  co_await WaitUntil([this] { return _canClose; });
  StartRoutine(HideTween());
}

Routine PopupGameMessage::HideTween() {
  HoldPresses(ObjectMainView, true);
  Tweens::LocalMoveY(ObjectMainView, fromY, tweenValueOutTime).SetEase(Ease::InCubic);
  co_await WaitSeconds(0.25f * tweenValueOutTime);
  SoundSFX::Play(SFXIndex::SlidePopupHide);
  co_await WaitSeconds(0.75f * tweenValueOutTime);
  // Closing takes the top popup, so one that has opened over the banner must go first.
  co_await WaitUntil([this] { return PopupManager::Instance().CurrentPopup == this; });
  // Must be set before the call, as OnEventClose refuses to close without it.
  tweenIsOver = true;
  if (SceneControlManager::Instance().CurrentSceneType != SceneType::Game) eventClose = {};
  OnEventClose();
}

bool PopupGameMessage::Dismiss() {
  // isShowing stays true once the routine is stopped, so stopShowDelay is what turns away a second
  // press.
  if (!isShowing || stopShowDelay || !_canClose) return false;
  stopShowDelay = true;
  CoroutineShowTween.Stop();
  StartRoutine(HideTween());
  return true;
}

void PopupGameMessage::OnEventClose() {
  if (!Dismiss() && tweenIsOver) Popup::OnEventClose();
}

}  // namespace Fizzgrove
