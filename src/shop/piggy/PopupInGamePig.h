#pragma once

#include "ui/Popup.h"

namespace Fizzgrove {

// Shows a won level's coins dropping into the piggy bank, then closes by itself.
class PopupInGamePig : public Popup {
 public:
  // Call it after the coins have been added to the bank.
  void Init(int getCoin, int preCoin);

 private:
  bool WasFull() const;
  void SetCoin();
  Routine EndEffectAction();
  Routine EndClose();
  Routine TweenEffect();
  void CloseCommon();

  int _getCoin = 0;
  int _preCoin = 0;
};

}  // namespace Fizzgrove
