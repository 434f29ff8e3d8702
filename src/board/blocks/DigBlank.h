#pragma once

#include "board/blocks/BlockInterface.h"

namespace Fizzgrove {

// Bedrock: it fills the cells that a digging level leaves out, and nothing breaks it.
class DigBlank : public BlockInterface {
 public:
  bool EnableBoosterHammer() const override { return false; }
  bool EnableBoosterCandyPack() const override { return false; }
  bool CanBeCrushedByNearSlot() const override { return true; }
};

}  // namespace Fizzgrove
