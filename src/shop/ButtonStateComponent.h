#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

// Shows one of a button's two looks: its descendant "Enabled" or its descendant "Disabled".
class ButtonStateComponent : public Behaviour {
 public:
  void SetButtonState(bool enable) {
    _state = enable;
    SetActive(Find("Enabled"), enable);
    SetActive(Find("Disabled"), !enable);
  }
  bool GetButtonState() const { return _state; }

 private:
  bool _state = false;
};

}  // namespace Fizzgrove
