#pragma once

#include "board/blocks/BlockInterface.h"

namespace Fizzgrove {

// A crate that only a drag line drawn through it removes.
class FruitsBox : public BlockInterface {
 public:
  bool EnableBoosterHammer() const override { return false; }
  bool EnableBoosterCandyPack() const override { return false; }
  bool CanBeCrushedByNearSlot() const override { return false; }
  void Initialize() override;
  void RemoveBlock();
};

}  // namespace Fizzgrove
