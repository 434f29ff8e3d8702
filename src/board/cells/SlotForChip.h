#pragma once

#include "frame/Prelude.h"
#include "frame/Side.h"
#include "play/Solution.h"

namespace Fizzgrove {

class Chip;
class Slot;

// The part of a cell that holds its chip. The chip belongs to it at once, and then flies to it by itself.
class SlotForChip : public Behaviour {
 public:
  Ref<Chip> chip;
  Ref<Slot> slot;

  void Awake() override;

  Ref<Slot> operator[](Side side) const;
  Ref<Chip> GetChip() const { return chip; }
  // Takes the chip from its former holder without moving it. Does nothing with none.
  void SetChip(Ref<Chip> newChip);
  // Lets go of the chip, if there is one.
  void Release();

  // The lines and 2x2 boxes through this cell's chip. It changes nothing on the board.
  std::optional<Solution> MatchAnaliz(bool cpuAI = false) const;
};

}  // namespace Fizzgrove
