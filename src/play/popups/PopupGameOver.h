#pragma once

#include "play/popups/LevelLossPopup.h"

namespace Fizzgrove {

// Opens when the moves run out, and sells five more for coins or three for an ad. Closing it loses the level.
class PopupGameOver : public LevelLossPopup {
 public:
  void OnPressAD();
  void OnRewardCallback(bool isRewarded);

  void Configure(const Properties& properties) override;
  void Awake() override;
  void Start() override;
  // Buys the moves.
  void OnEventOK() override;
  // Gives up.
  void OnEventClose() override;

 private:
  void FitToScreen();
  // Its buttons take no press until the sheet has slid into place.
  void EndSlideIn();
  void Continue(int moves);

  float tweenValueInTime = 2.0f;
  // The sheet has slid into place, and its buttons take presses.
  bool tweeningCompleted = false;
};

}  // namespace Fizzgrove
