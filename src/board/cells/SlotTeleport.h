#pragma once

#include "frame/Prelude.h"
#include "level/BoardPosition.h"

namespace Fizzgrove {

class Slot;

// A teleport's entrance: a chip that comes to rest here is carried to the exit as soon as that is free.
class SlotTeleport : public Behaviour {
 public:
  int targetID = 0;
  float delay = 0.15f;  // Least seconds between two chips.
  Ref<Slot> slot;
  Ref<Slot> target;

  static constexpr int ConvertPositionToID(BoardPosition cell) { return 1 + cell.x * kIdsPerColumn + cell.y; }
  static constexpr BoardPosition ConvertIDtoPosition(int id) {
    return {(id - 1) / kIdsPerColumn, (id - 1) % kIdsPerColumn};
  }

  void Initialize();
  void Start() override { Initialize(); }
  void Update() override;

 private:
  static constexpr int kIdsPerColumn = 12;

  double lastTime = -10;
};

}  // namespace Fizzgrove
