#pragma once

#include <vector>

#include "frame/Prelude.h"

namespace Fizzgrove {

class FruitsBoxDragEnable;
class Slot;

// The line that a finger draws from a fruits box, through further boxes and through chips of one colour at a time.
class FruitsBoxDrag {
 public:
  bool IsUnderWay() const { return !stops_.empty(); }

  // Starts a line, if the cell holds a fruits box.
  void Begin(Ref<Slot> slot);
  // Lengthens the line to a cell beside its end, or cuts it back to a cell that it has passed.
  void Reach(Ref<Slot> slot);
  // Takes the line away and answers its cells.
  std::vector<Ref<Slot>> Finish();

 private:
  struct Stop {
    Ref<FruitsBoxDragEnable> piece;
    Ref<Slot> slot;
    Ref<SceneObject> segment;  // From the stop before it.
  };

  void CutBackTo(size_t length);

  std::vector<Stop> stops_;
};

}  // namespace Fizzgrove
