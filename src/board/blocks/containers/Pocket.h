#pragma once

#include "board/blocks/BlockInterface.h"
#include "frame/Side.h"

namespace Fizzgrove {

// A goal hole that takes in pocket candies.
class Pocket : public BlockInterface {
 public:
  bool EnableBoosterHammer() const override { return true; }
  bool EnableBoosterCandyPack() const override { return true; }
  bool CanBeCrushedByNearSlot() const override { return true; }
  // A candy comes in, travelling towards `direction`.
  void GoalIn(Side direction);

  void Awake() override;

 private:
  Routine Collect(Side direction);
};

}  // namespace Fizzgrove
