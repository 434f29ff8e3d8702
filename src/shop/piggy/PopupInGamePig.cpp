/*
 * Plays the animation for coins that went into the pig, then closes the popup. Init sets the
 * starting picture and launches two routines that run side by side: TweenEffect counts the gain
 * down and shakes the pig, while EndEffectAction brings in the effect and the total and ends with
 * the closing. They share no signal, so the constants alone keep them in step.
 */
#include "shop/piggy/PopupInGamePig.h"

#include "data/PlayerDataManager.h"
#include "data/ZNTimer.h"
#include "frame/SoundSFX.h"
#include "frame/texts/LocalizingStringManager.h"
#include "shop/ShopWidgets.h"
#include "ui/widgets/TweenTextExtensions.h"

namespace Fizzgrove {
namespace {

constexpr float kEffectDelaySeconds = 0.1f;
constexpr float kEffectSeconds = 2;
constexpr float kTotalPopInSeconds = 1;
constexpr float kLingerSeconds = 2;

// The delay of 0.3 and the count of 0.7 add up to kFirstCoinLandsSeconds, so the number reaches 0
// as the first jingle starts. Change the three together.
constexpr float kCountDownDelaySeconds = 0.3f;
constexpr float kCountDownSeconds = 0.7f;
constexpr float kFirstCoinLandsSeconds = 1;
constexpr int kJingleCount = 8;
constexpr float kJingleSeconds = 0.1f;
constexpr float kJinglePunch = 0.15f;

}  // namespace

void PopupInGamePig::Init(int getCoin, int preCoin) {
  // Both values have to be stored first, since SetCoin, WasFull and the two routines read them.
  _getCoin = getCoin;
  _preCoin = preCoin;
  for (const char* part : {"Close", "Total", "Effect", "FullEffect"}) SetActive(Find(part), false);
  Require<Text>("Gained")->SetNumber(getCoin);
  SetCoin();
  SetActive(Require("Pig"), !WasFull());
  SetActive(Require("FullPig"), WasFull());
  StartRoutine(EndEffectAction());
  StartRoutine(TweenEffect());
}

// Judged by the coins before this gain: with one coin short of kPigCapacity it is false, so the
// gain that fills the pig still plays the ordinary effect.
bool PopupInGamePig::WasFull() const { return _preCoin >= PlayerDataManager::kPigCapacity; }

void PopupInGamePig::SetCoin() {
  const int coins = PlayerDataManager::Instance().getPigCoin();
  Require<Text>("Coins")->SetText(WasFull() ? Localized("PIGGY_FULL") : std::to_string(coins));
}

Routine PopupInGamePig::EndEffectAction() {
  co_await WaitSeconds(kEffectDelaySeconds);
  SetActive(Find(WasFull() ? "FullEffect" : "Effect"), true);
  co_await WaitSeconds(kEffectSeconds);
  const Ref<SceneObject> total = Require("Total");
  total->SetActive(true);
  // Shrunk to nothing before the tween, so that the total pops in from 0. The tween is not
  // awaited: its 1 second runs inside the 2 seconds of kLingerSeconds, which leaves about 1 second
  // at full size.
  total->SetLocalScale(0);
  Tweens::Scale(total, 1, kTotalPopInSeconds).SetEase(Ease::OutBounce);
  co_await EndClose();
}

Routine PopupInGamePig::EndClose() {
  // CloseCommon removes just the gauge; the popup itself closes after the wait below.
  if (ZNTimer::Instance().CheckBlockCollect()) CloseCommon();
  co_await WaitSeconds(kLingerSeconds);
  ShopWidgets::CloseWhenOnTop(*this);
}

void PopupInGamePig::CloseCommon() { Destroy(Find("PartyGauge")); }

Routine PopupInGamePig::TweenEffect() {
  const Ref<SceneObject> pig = Require(WasFull() ? "FullPig" : "Pig");
  TweenTextExtensions::TweenInt(Require<Text>("Gained"), _getCoin, 0, kCountDownSeconds)
      .SetEase(Ease::Linear)
      .SetDelay(kCountDownDelaySeconds)
      .SetUnscaled();
  co_await WaitSeconds(kFirstCoinLandsSeconds);
  for (int jingle = 0; jingle < kJingleCount; ++jingle) {
    // The last punch may still be running, so it is stopped and the scale put back to 1; otherwise
    // each punch could start from a distorted size. Eight rounds of 0.1 seconds end about 1.8
    // seconds in, before the total appears at about 2.1.
    Tweens::Kill(pig);
    pig->SetLocalScale(1);
    Tweens::PunchScale(pig, Vec2(kJinglePunch), kJingleSeconds, 1, 1);
    SoundSFX::Play(SFXIndex::GetCoinEnd);
    co_await WaitSeconds(kJingleSeconds);
  }
}

}  // namespace Fizzgrove
