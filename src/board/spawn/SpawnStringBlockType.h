/*
 * Numbers the objects of the "Blocks" pool so that a type can be reached by adding an index to the
 * first type of a run. The colour runs share one order, red to purple, so BombRed + 3 is 9,
 * BombGreen. Moving or inserting a name changes what such sums reach. The numbers between the runs
 * that no name uses have no template.
 */
#pragma once

namespace Fizzgrove {

// The objects of the "Blocks" pool: chips, specials, their creation effects and the combinations.
// clang-format off
enum class SpawnStringBlockType {
  SimpleBlockRed = 0, SimpleBlockOrange, SimpleBlockYellow, SimpleBlockGreen, SimpleBlockBlue, SimpleBlockPurple,
  BombRed = 6, BombOrange, BombYellow, BombGreen, BombBlue, BombPurple,
  HBombRed = 12, HBombOrange, HBombYellow, HBombGreen, HBombBlue, HBombPurple,
  VBombRed = 18, VBombOrange, VBombYellow, VBombGreen, VBombBlue, VBombPurple,
  RainbowBomb = 24, RainbowBombUse,
  // Three kinds rather than six colours, so only the steps 0 to 2 stay inside this run.
  BringDownObjectHat = 27, BringDownObjectBag, BringDownObjectShoes,
  SimpleSimpleMixEffect = 30, HVBombMixEffect, SimpleHBombMixEffect, SimpleVBombMixEffect, RainbowChipMixEffect,
  RainbowRainbowMixEffect, RainbowSimpleMixEffect, RainbowHBombMixEffect, RainbowVBombMixEffect,
  Chip2x2Chip2x2MixEffect = 46, Chip2x2RainbowMixEffect, Chip2x2HBombMixEffect, Chip2x2VBombMixEffect,
  Chip2x2SimpleBombMixEffect,
  PlusMoveChipRed = 51, PlusMoveChipOrange, PlusMoveChipYellow, PlusMoveChipGreen, PlusMoveChipBlue,
  PlusMoveChipPurple,
  BombMakeRed = 57, BombMakeOrange, BombMakeYellow, BombMakeGreen, BombMakeBlue, BombMakePurple,
  HBombMakeRed = 63, HBombMakeOrange, HBombMakeYellow, HBombMakeGreen, HBombMakeBlue, HBombMakePurple,
  VBombMakeRed = 69, VBombMakeOrange, VBombMakeYellow, VBombMakeGreen, VBombMakeBlue, VBombMakePurple,
  RainbowBombMake = 76,
  RainbowRainbowMixMake = 78,
  OreoCracker = 87, NumberChocolate,
  Chip2x2Red = 89, Chip2x2Orange, Chip2x2Yellow, Chip2x2Green, Chip2x2Blue, Chip2x2Purple,
  Chip2x2MakeRed = 95, Chip2x2MakeOrange, Chip2x2MakeYellow, Chip2x2MakeGreen, Chip2x2MakeBlue, Chip2x2MakePurple,
  // One past the last type, 95 + 5 = 100. It sizes the name table, so it has to grow with any type
  // added at the end.
  Max = 101,
};
// clang-format on

// The type that lies `steps` further on, such as that of another colour.
constexpr SpawnStringBlockType operator+(SpawnStringBlockType first, int steps) {
  // Does not check the range: HBombRed + 6 is 18, which is VBombRed, and RainbowBomb + 2 is 26,
  // which has no name.
  return static_cast<SpawnStringBlockType>(static_cast<int>(first) + steps);
}

}  // namespace Fizzgrove
