#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

// Puts the list on its object at its top, once the first layout has settled.
class ScrollRectConstraint : public Behaviour {
 public:
  void Start() override { StartRoutine(SnapToTop()); }

 private:
  Routine SnapToTop() {
    co_await WaitFixedStep();
    const Ref<ScrollRect> list = Get<ScrollRect>();
    list->StopMovement();
    list->content->SetAnchoredPosition({list->content->AnchoredPosition().x, 0});
  }
};

}  // namespace Fizzgrove
