#pragma once

#include "board/blocks/BlockInterface.h"

namespace Fizzgrove {

// A block that lies over a chip and holds it in place until one hit removes the block.
class ChipCover : public BlockInterface {
 public:
  bool EnableBoosterHammer() const override { return true; }
  bool EnableBoosterCandyPack() const override { return true; }
  void Initialize() override;
  void OnDestroy() override;

 protected:
  // Frees the chip after `seconds`, and with it any figure buried below.
  Routine Uncover(float seconds);
};

}  // namespace Fizzgrove
