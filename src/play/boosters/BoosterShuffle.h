#pragma once

#include "play/boosters/Booster.h"

namespace Fizzgrove {

// Reshuffles the board. It needs no target and ends no turn. With none in stock, a press buys one and uses it.
class BoosterShuffle : public Booster {
 public:
  static constexpr int itemCount = 1;
  static constexpr int itemPrice = 3;  // Coins.

  BoosterShuffle() { boosterType = BoosterType::Shuffle; }

  void Caching() override;
  void ForceStart() override;
  void UseBooster(bool isTutorial = false) override;
  void CancelBooster() override;
  void UpdateTextBoosterCount() override;

 private:
  // Starts the shuffle when there is one in stock, and otherwise tries to sell one.
  bool CheckEnableBoosterForShuffle(bool isTutorial);
  void OnPressBuyItem();
  void Run();
  Routine ShuffleBoard();
  void ShowShuffling(bool isShuffling);

  Ref<SceneObject> priceObj_;
  bool usingBooster_ = false;
};

}  // namespace Fizzgrove
