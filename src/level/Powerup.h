#pragma once

namespace Fizzgrove {

// What a chip does beyond having a colour.
enum class Powerup {
  None,
  SimpleBomb,
  CrossBomb,
  RainbowBomb,
  ColorHBomb,
  ColorVBomb,
  ColorDiagonalRBomb,
  ColorDiagonalLBomb,
  ColorRandomLineBomb,
  Plus5Move,
  Chip2x2,
  BringDownObject,
  Chameleon,
  OreoCracker,
};

}  // namespace Fizzgrove
