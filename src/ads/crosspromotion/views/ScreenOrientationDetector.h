/*
 * Compares the screen's size with the stored one in each Update and raises an event when they
 * differ.
 */
#pragma once

#include "frame/Prelude.h"

namespace Kestrel::CrossPromotion {

// Notices when the screen's size changes.
class ScreenOrientationDetector : public Behaviour {
 public:
  Event<> OnScreenChanged;

  void UpdateScreenSize() { _screenSize = Screen::Size(); }

  // Stores the starting size, so the first Update raises no event.
  void Awake() override { UpdateScreenSize(); }
  void Update() override {
    if (_screenSize == Screen::Size()) return;
    OnScreenChanged();
    UpdateScreenSize();
  }

 private:
  Vec2 _screenSize{0};
};

}  // namespace Kestrel::CrossPromotion
