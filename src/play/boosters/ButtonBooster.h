#pragma once

#include "play/boosters/Booster.h"

namespace Fizzgrove {

// The root of the "ButtonBooster" template: a blank button of the HUD's bar that takes on the booster of one kind.
class ButtonBooster : public Behaviour {
 public:
  Ref<Booster> booster;

  void ForceStart(BoosterType type);
  // The button's press.
  void UseBoosterInterface();

  void Awake() override;
};

}  // namespace Fizzgrove
