#pragma once

#include "board/combinations/BombMixEffect.h"

namespace Fizzgrove {

// A 2x2 chip with another special. These effects work through wings, so they leave their cell at once and let the board
// refill.
class WingMixEffect : public BombMixEffect {
 protected:
  void TakeOff();
  void LaunchWing();
  Wait WingsLanded() const;

  // Where the last wing landed. With nothing to aim at, that is the cell of the swap.
  BoardPosition landing_;

 private:
  int wingsInAir_ = 0;
};

}  // namespace Fizzgrove
