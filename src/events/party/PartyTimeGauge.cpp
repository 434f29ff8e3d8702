/*
 * Draws the streak as a fill that slides between two steps and a light on the present point.
 * UpdateSlider sets the old step at once and starts a delayed tween; on a rise, the end of that
 * tween moves the light to the new point. PlayUIAnimation moves the whole panel and is independent
 * of the steps.
 */
#include "events/party/PartyTimeGauge.h"

#include "ui/PopupManager.h"

namespace Fizzgrove {
namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kRiseDelaySeconds = 0.5f;
constexpr float kFallDelaySeconds = 0.7f;

}  // namespace

void PartyTimeGaugeCheckPointItem::UpdateUI(bool active) {
  Require("BackLight")->SetActive(active);
  Require("FrontLight")->SetActive(active);
}

void PartyTimeGaugeCheckPointItem::PlayLightAnimation() { Get<Animator>()->SetTrigger("LightOn"); }

// Its widgets are found here because its popup may set it before it has woken.
void PartyTimeGauge::Configure(const Properties&) {
  _uiTransform = Require("Panel");
  _slider = Require<Image>("Fill");
  _gaugeCheckPointItems = FindAll<PartyTimeGaugeCheckPointItem>("CheckPoint");
}

void PartyTimeGauge::Awake() {
  if (Find("Info")) OnClick("Info", {this, &PartyTimeGauge::OnInfoButtonClicked});
}

void PartyTimeGauge::UpdateSlider(int previousStep, int nextStep) {
  UpdateCheckPointItems(previousStep);
  // A slide left from an earlier call would go on writing the fill over the value set next.
  Tweens::Kill(_slider);
  _slider->fillAmount = FillOf(previousStep);
  if (nextStep == previousStep) return;

  // With 5 check points, a rise from 2 to 3 slides the fill from 0.4 to 0.6.
  const Tween slide = Tweens::Value(_slider, FillOf(previousStep), FillOf(nextStep), kSlideSeconds,
                                    [this](float fill) { _slider->fillAmount = fill; });
  if (nextStep < previousStep) {
    slide.SetDelay(kFallDelaySeconds);
  } else {
    // The completion handler takes no argument, so the step it has to light waits in this member.
    _nextStep = nextStep;
    slide.SetDelay(kRiseDelaySeconds).OnComplete({this, &PartyTimeGauge::UpdateNextCheckPointItemsWithAnimation});
  }
}

void PartyTimeGauge::UpdateCheckPointItems(int step) {
  int point = 0;
  // Points count from 1, so step 0 lights none.
  for (const auto& item : _gaugeCheckPointItems) item->UpdateUI(++point == step);
}

void PartyTimeGauge::UpdateNextCheckPointItemsWithAnimation() {
  UpdateCheckPointItems(_nextStep);
  // Step 3 is item 2 of the list. Step 0 and steps past the last item have no light to play.
  if (_nextStep >= 1 && _nextStep <= std::ssize(_gaugeCheckPointItems))
    _gaugeCheckPointItems[_nextStep - 1]->PlayLightAnimation();
}

void PartyTimeGauge::PlayUIAnimation(float startY, float endY, float duration, float delay, Action<> startCallback,
                                     Action<> completeCallback) {
  _uiTransform->SetActive(false);
  _uiTransform->SetLocalPosition({_uiTransform->LocalPosition().x, startY});
  const auto appear = [this, startCallback] {
    startCallback();
    _uiTransform->SetActive(true);
  };
  Tweens::LocalMoveY(_uiTransform, endY, duration).SetDelay(delay).OnStart({this, appear}).OnComplete(completeCallback);
}

void PartyTimeGauge::OnInfoButtonClicked() {
  PopupManager::Instance().Open(PopupType::PopupEventPartyTimeInfo, {.enableOverlapPopup = true});
}

}  // namespace Fizzgrove
