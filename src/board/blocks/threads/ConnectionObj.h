#pragma once

#include "board/blocks/BlockInterface.h"

namespace Fizzgrove {

// A piece of the road, collected when the milk reaches its cell.
class ConnectionObj : public BlockInterface {
 public:
  bool EnableBoosterHammer() const override { return false; }
  bool EnableBoosterCandyPack() const override { return false; }
  bool CanBeCrushedByNearSlot() const override { return false; }
  void Initialize() override;
  void Rescue();
};

}  // namespace Fizzgrove
