#pragma once

#include "data/PlayerDataManager.h"
#include "frame/Utils.h"
#include "ui/UIManager.h"

namespace Fizzgrove {

// Shows the coin balance in the text on its object, except while a flight holds the old one.
class UpdateCoin : public Behaviour {
 public:
  void LateUpdate() override {
    const int coins = PlayerDataManager::Instance().Coin;
    if (shown_ == coins || (shown_ && UIManager::holdOnUpdateCoin)) return;
    shown_ = coins;
    if (const Ref<Text> text = Get<Text>()) text->SetText(Utils::GetCurrencyNumberString(coins));
  }

 private:
  std::optional<int> shown_;
};

}  // namespace Fizzgrove
