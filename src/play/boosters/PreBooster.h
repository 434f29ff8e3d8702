#pragma once

#include "play/boosters/Booster.h"

namespace Fizzgrove {

// A button of the level start popup that chooses a gift for the next level's start. With an empty stock a press buys
// one first, for coins or an ad. While its timer runs it is free and always applied. Attribute: boosterType.
class PreBooster : public Booster {
 public:
  static constexpr int PriceCoin = 3;

  void Refresh();
  void MarkBooster();
  // With `isOnDisable` only the button changes, and the player's choice is kept.
  void UnMarkBooster(bool isOnDisable);

  void Configure(const Properties& properties) override;
  void Start() override;
  void Update() override;
  void Caching() override;
  void SetLockImage() override;
  void UseBooster(bool isTutorial = false) override;
  void CancelBooster() override {}
  void UpdateTextBoosterCount() override;
  void UpdatTextBoosterCountZero() override;

 private:
  int SecondsLeft() const;
  bool IsPaidByAd() const;
  bool BuyWithCoins();
  void BuyWithAd();
  void Toggle();
  void ShowChosen(bool isChosen);

  int preBoosterIndex_ = 0;
  Ref<SceneObject> priceObj_;
  Ref<SceneObject> objectTime_;
  Ref<Text> texTime_;
};

}  // namespace Fizzgrove
