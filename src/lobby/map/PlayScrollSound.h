#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

// Ticks while the list on its object moves: the faster it goes, the faster the ticks.
class PlayScrollSound : public Behaviour, public DragHandler {
 public:
  void OnBeginDrag(const PointerEvent& event) override;

 private:
  Routine Tick();

  RoutineHandle curCoroutine;
};

}  // namespace Fizzgrove
