#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

class Slot;

// Marks a fruits box or a chip as one that a drag line may pass through.
class FruitsBoxDragEnable : public Behaviour {
 public:
  enum class PutType { None, FruitsBox, Chip };

  PutType putType = PutType::None;
  Ref<Slot> parentSlot;

  // Looks up the cell in which the piece lies now.
  void SetParentSlot();

  void Start() override;
};

}  // namespace Fizzgrove
