#pragma once

#include "board/blocks/BlockInterface.h"

namespace Fizzgrove {

// A friend who waits on a road level until the milk reaches the cell.
class RescueFriend : public BlockInterface {
 public:
  bool EnableBoosterHammer() const override { return false; }
  bool EnableBoosterCandyPack() const override { return false; }
  bool CanBeCrushedByNearSlot() const override { return false; }
  void Initialize() override;
  void PlayIdleAnimation(IdleAnimationType type, AnimationProperty& prop) override;
  void Rescue();

 private:
  Routine Leave();
};

}  // namespace Fizzgrove
