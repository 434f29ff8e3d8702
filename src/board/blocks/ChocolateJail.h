#pragma once

#include "board/blocks/ChipCover.h"

namespace Fizzgrove {

// Chocolate bars over a chip. They break when the chip is matched or the cell is hit.
class ChocolateJail : public ChipCover {
 public:
  bool CanBeCrushedByNearSlot() const override { return false; }
  void Initialize() override;
  void BlockCrush(int fromCrushId, int subId) override;
  void PlayIdleAnimation(IdleAnimationType type, AnimationProperty& prop) override;
};

}  // namespace Fizzgrove
