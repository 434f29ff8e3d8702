#pragma once

#include <string>

#include "frame/Prelude.h"
#include "level/BoardPosition.h"

namespace Fizzgrove {

class Slot;

// Holds the cells of a board part under one object, so that they can be scaled and turned as one.
class PartPivot {
 public:
  PartPivot(std::string name, const BoardArea& area, Vec2 position);
  // Hands the cells back to the board, each upright at the place that its coordinates name.
  ~PartPivot();
  PartPivot(const PartPivot&) = delete;
  PartPivot& operator=(const PartPivot&) = delete;

  Ref<SceneObject> object() const { return pivot_; }
  const std::vector<Ref<Slot>>& Slots() const { return slots_; }

 private:
  Ref<SceneObject> pivot_;
  std::vector<Ref<Slot>> slots_;
};

// Shows which cells a part has by letting them swell for a moment.
Routine PulsePart(BoardArea area, BoardPosition centre);

// After cells have changed places: draws the outline anew, relinks the neighbours and frees uncovered figures.
void SettleMovedCells();

}  // namespace Fizzgrove
