#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

class ButtonStateComponent;

// The coin shop's row that gives a few coins for an ad, once every four hours.
class ShopFreeCoinAdUI : public Behaviour {
 public:
  void Awake() override;
  void Update() override;

  static bool IsAdAvailable();
  void UpdateTimer();
  void OnPressDailyFreeCoin();

 private:
  Ref<ButtonStateComponent> _buttonState;
  Ref<Text> _textAdTimer;
};

// A second such row for players far along who have never paid. It has no timer, and works once in each shop.
class CoinShopAdCoinItem : public Behaviour {
 public:
  void Awake() override;

  void OnRewardADButtonEvent();

 private:
  static void OnCompleteWatchRewardAD(Ref<SceneObject> row, bool rewarded);
  static void GiveRewardCoin();
};

}  // namespace Fizzgrove
