#pragma once

#include "ui/Popup.h"

namespace Fizzgrove {

class PrizeWheel;

// The base of the popups with a prize wheel. None of them can be left while its wheel turns.
class WheelPopup : public Popup {
 public:
  void Awake() override;
  void Update() override;

 protected:
  // Takes away every way to close the popup. Unlock gives back all but the press beside it.
  void Lock();
  void Unlock();
  // Turns the wheel, and leaves the player a moment to see where it stopped.
  Routine TurnWheel(int slice);

  Ref<SceneObject> objCloseButton;
  bool enableButton = true;  // False while it is locked.

 private:
  Ref<PrizeWheel> wheel_;
  Ref<SceneObject> BGRectTransform;
};

}  // namespace Fizzgrove
