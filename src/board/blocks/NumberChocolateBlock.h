#pragma once

#include "board/blocks/BlockInterface.h"

namespace Fizzgrove {

// A wrapped chocolate that waits for its number to be called, and then turns into a chip.
class NumberChocolateBlock : public BlockInterface {
 public:
  int colorID = 4;
  int inOrder = 0;

  bool EnableBoosterHammer() const override { return false; }
  bool EnableBoosterCandyPack() const override { return true; }
  bool CanBeCrushedByNearSlot() const override { return true; }
  using BlockInterface::Initialize;
  void Initialize(int id, int order);
  // Releases the chip when `order` is this block's number. The block leaves the board's list inside the call.
  void ActiveNumberChocolate(int order);
};

}  // namespace Fizzgrove
