#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

// A button that shows its optional child "Normal" or "Disabled" in place of the usual transition.
class ButtonActiveGameobject : public Button {
 public:
  void Start() override { transition = Transition::None; }

 protected:
  void OnStateChanged(State state) override {
    if (state != State::Normal && state != State::Disabled) return;
    SetActive(Find("Normal"), state == State::Normal);
    SetActive(Find("Disabled"), state == State::Disabled);
  }
};

}  // namespace Fizzgrove
