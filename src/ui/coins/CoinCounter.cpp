#include "frame/scenes/SceneControlManager.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"
#include "ui/coins/RewardFlight.h"

namespace Fizzgrove {
namespace {

constexpr float kOverPopupsDepth = 13, kUnderPopupsDepth = 1;
// The coin in the counter, from CoinButtonTransform.
constexpr Vec2 kCoinIcon{-90, 4};

// Answers the input that it switched off, if that was on.
Ref<EventSystem> PauseInput() {
  const Ref<EventSystem> input = EventSystem::Current();
  if (input) input->SetEnabled(false);
  return input;
}

void ResumeInput(Ref<EventSystem> input) {
  if (input) input->SetEnabled(true);
}

// A counter that was hidden during the flight, as at the start of a level, stays hidden.
void LowerCounter(UIManager& ui) { ui.CoinCurrencyCamera->depth = kUnderPopupsDepth; }

bool IsOverPopup() { return static_cast<bool>(PopupManager::Instance().CurrentPopup); }

// Whether the popups cover what the object shows, as they cover the scene's own things. The coin counter's layer is not
// covered, whatever its depth now: every flight raises it over the popups before it starts.
bool LiesUnderPopups(Ref<SceneObject> object, Ref<Camera> counter) {
  const Ref<Canvas> popups = PopupManager::Instance().object()->GetInChildren<Canvas>();
  const Ref<Canvas> canvas = object ? object->GetInParent<Canvas>() : nullptr;
  if (canvas && canvas->camera == counter) return false;
  const Ref<Camera> main = Camera::Main();
  const float depth = canvas ? canvas->Depth() : main ? main->depth : 0;
  return popups && depth < popups->Depth();
}

// Puts the counter where its layout places it for the current scene.
void PlaceCounter(SceneObject& counter) {
  const bool inLevel = SceneControlManager::Instance().CurrentSceneType == SceneType::Game;
  const Ref<SceneObject> place = counter.Parent()->Require(inLevel ? "CoinCounterInLevel" : "CoinCounterInLobby");
  counter.SetAnchors(place->AnchorMin(), place->AnchorMax());
  counter.SetAnchoredPosition(place->AnchoredPosition());
  counter.SetLocalScale(place->LocalScale());
}

}  // namespace

void UIManager::SetCoinCurrencyMenuLayer(bool isPopupOverLayer) {
  if (SceneControlManager::Instance().OldSceneType == SceneType::MapTool) return;
  PlaceCounter(*CoinButtonTransform);
  CoinCurrencyCamera->object()->Parent()->SetActive(true);
  CoinCurrencyCamera->depth = isPopupOverLayer ? kOverPopupsDepth : kUnderPopupsDepth;
}

void UIManager::HideCoinCurrentMenuLayer() { CoinCurrencyCamera->object()->Parent()->SetActive(false); }

void UIManager::ShowGetCoinEffect(Ref<SceneObject> startTransform, Vec2 offset, Action<> callBack, int getCoin,
                                  bool isToggleEventSystem, float speed) {
  if (getCoin == 0) return callBack();
  const RewardFlight flight{.light = "GetCoinEffect1",
                            .icon = "GetCoinEffect2",
                            .burst = "GetCoinEffect3",
                            .from = FlightAnchor(startTransform, offset),
                            .to = FlightAnchor(CoinButtonTransform),
                            .landing = kCoinIcon,
                            .burstAt = kCoinIcon,
                            .amount = getCoin,
                            .speed = speed};
  StartRoutine(RunCoinFlight(flight, isToggleEventSystem, std::move(callBack)));
}

void UIManager::ShowGetCouponEffect(Ref<SceneObject> parentTransform, Vec2 offset, Action<> callBack, int getCoin,
                                    Ref<SceneObject> endPos) {
  const Ref<SceneObject> layer = FlightLayerBetween(parentTransform, endPos);
  const RewardFlight flight{.light = "GetCouponEffect1",
                            .icon = IsOverPopup() && layer == flightLayer_ ? "GetCouponEffect4" : "GetCouponEffect2",
                            .burst = "GetCouponEffect3",
                            .from = FlightAnchor(parentTransform, offset),
                            .to = FlightAnchor(endPos),
                            .amount = getCoin};
  StartRoutine(RunFlight(flight, layer, &UIManager::isWaitingCouponToUpdateForEffect, std::move(callBack)));
}

void UIManager::ShowGetLobbyCoinEffect(Ref<SceneObject> startTransform, Vec2 offset, Action<> callBack, int getCoin,
                                       Ref<SceneObject> endTransform) {
  const Ref<SceneObject> layer = FlightLayerBetween(startTransform, endTransform);
  const RewardFlight flight{.icon = "GetCoinEffect2",
                            .burst = "GetCoinEffect3",
                            .from = FlightAnchor(startTransform, offset),
                            .to = FlightAnchor(endTransform),
                            .amount = getCoin};
  StartRoutine(RunFlight(flight, layer, &UIManager::isWaitingLobbyCoinToUpdateForEffect, std::move(callBack)));
}

void UIManager::ShowGetItemffect(Ref<SceneObject> parentTransform, Vec2 offset, Action<> callBack, int getCoin,
                                 Ref<SceneObject> endPos, Vec2 scale, const Sprite* sprite, bool isFull,
                                 bool isReward) {
  const Ref<SceneObject> layer = FlightLayerBetween(parentTransform, endPos);
  const RewardFlight flight{.light = "GetItemEffect1",
                            .icon = IsOverPopup() && layer == flightLayer_ ? "GetItemEffect4" : "GetItemEffect2",
                            .burst = isFull ? "GetItemEffect4" : "GetItemEffect3",
                            .from = FlightAnchor(parentTransform, offset),
                            .to = FlightAnchor(endPos),
                            .amount = getCoin,
                            .lightScale = scale,
                            .item = sprite,
                            .isReward = isReward};
  StartRoutine(RunFlight(flight, layer, &UIManager::isWaitingItemToUpdateForEffect, std::move(callBack)));
}

// A flight between two things that the popups cover goes under the popups too: one that opens meanwhile, as the lobby's
// do while the gathered sweets fly into their gauge, covers it rather than having it cross its window.
Ref<SceneObject> UIManager::FlightLayerBetween(Ref<SceneObject> from, Ref<SceneObject> to) const {
  const bool covered = LiesUnderPopups(from, CoinCurrencyCamera) && LiesUnderPopups(to, CoinCurrencyCamera);
  return covered ? flightUnderPopupsLayer_ : flightLayer_;
}

// Coin flights that overlap restore the input and the layer together, when the last of them ends.
Routine UIManager::RunCoinFlight(RewardFlight flight, bool isToggleEventSystem, Action<> callBack) {
  ++coinEffectNum;
  if (isToggleEventSystem && EventSystem::Current()) coinEventSystem_ = PauseInput();
  SetCoinCurrencyMenuLayer(true);
  isWaitingToUpdateForEffect = true;
  co_await Fly(flight, flightLayer_);
  if (--coinEffectNum <= 0) {
    ResumeInput(std::exchange(coinEventSystem_, nullptr));
    LowerCounter(*this);
    isWaitingToUpdateForEffect = false;
  }
  callBack();
}

Routine UIManager::RunFlight(RewardFlight flight, Ref<SceneObject> layer, bool UIManager::*isRunning,
                             Action<> callBack) {
  if (flight.amount == 0) co_return callBack();
  const Ref<EventSystem> input = PauseInput();
  SetCoinCurrencyMenuLayer(true);
  this->*isRunning = true;
  co_await Fly(flight, layer);
  ResumeInput(input);
  LowerCounter(*this);
  this->*isRunning = false;
  callBack();
}

}  // namespace Fizzgrove
