#pragma once

#include "board/blocks/ChipCover.h"

namespace Fizzgrove {

class GreenSlimeParent;

// Slime over a chip. A crush on it or beside it pops it, which costs its parent a turn of breeding.
class GreenSlimeChild : public ChipCover {
 public:
  Ref<GreenSlimeParent> parentSlime;

  bool CanBeCrushedByNearSlot() const override { return true; }
  void Initialize() override {}
  void Initialize(Ref<GreenSlimeParent> parent);
  void BlockCrush(int fromCrushId, int subId) override;
};

}  // namespace Fizzgrove
