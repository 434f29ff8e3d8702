#pragma once

#include <string>

namespace Fizzgrove {

// The kinds of piece that a goal can ask for. The values index the goal counters.
enum class CollectBlockType {
  Null = -1,
  NormalRed,
  NormalOrange,
  NormalYellow,
  NormalGreen,
  NormalBlue,
  NormalPurple,
  RescueGingerMan,
  BringDown,
  RockCandy,
  Crow,
  RescueFriend,
  Crunky,
  ChocolateJail,
  Jelly,
  Chameleon,
  PastryBag,
  MagicalCrow,
  MakeSimpleBomb,
  MakeHBomb,
  MakeVBomb,
  MakeCandyChip,
  MakeRainbowChip,
  DiggingCandy,
  MarzipathConnect,
  DiggingTreasure_G3,
  DiggingTreasure_G2,
  DiggingTreasure_G1,
  OreoCracker,
  CarbonatedDrink,
  PocketCandy,
  NumberChocolate,
  Max,
};

inline constexpr int kCollectBlockTypeCount = static_cast<int>(CollectBlockType::Max);

// The member's name, as reports and tables spell it.
std::string ToString(CollectBlockType value);

}  // namespace Fizzgrove
