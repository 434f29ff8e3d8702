#pragma once

#include "board/combinations/BombMixEffect.h"

namespace Fizzgrove {

// A 2x2 chip with another special. These effects work through wings, so they leave their cell at once and let the board
// refill.
class WingMixEffect : public BombMixEffect {
 protected:
  void TakeOff();
  // Ends when the wing has landed, and sets `landing_`. With nothing to aim at, that is the effect's own cell.
  Routine FlyWing();

  BoardPosition landing_;
};

}  // namespace Fizzgrove
