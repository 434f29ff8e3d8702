#pragma once

#include <string>

namespace Fizzgrove {

// The kinds of chip.
enum class ChipType {
  None,
  SimpleChip,
  BringDown,
  SimpleBomb,
  RainbowBomb,
  CrossBomb,
  HBomb,
  VBomb,
  DiagonalRBomb,
  DiagonalLBomb,
  MouseChip,
  Chip2x2,
  ChamelonChip,
  OreoCracker,
  NumberChocolate,
  Empty,
};

// The member's name, as reports and tables spell it.
std::string ToString(ChipType value);

}  // namespace Fizzgrove
