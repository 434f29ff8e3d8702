#pragma once

#include <string>

namespace Fizzgrove {

// The kinds of block that can lie on a cell. The members of a family (colours, hit points) are consecutive.
enum class IBlockType {
  None,
  ChocolateJail,
  FruitsBox,
  CandyFactory_1,
  CandyFactory_2,
  CandyFactory_3,
  CandyFactory_4,
  CandyFactory_5,
  CandyFactory_6,
  Crunky_HP1,
  Crunky_HP2,
  Crunky_HP3,
  Mouse,
  MouseBlockEnd,
  Weed,
  RescueFriend,
  Crow,
  MagicalCrow,
  PastryBag,
  Ribbon,
  DiggingBlock,
  Digging_HP1,
  Digging_HP2,
  Digging_HP3,
  Digging_HP1_Collect,
  Digging_HP2_Collect,
  Digging_HP3_Collect,
  Digging_HP1_Bomb1,
  Digging_HP2_Bomb1,
  Digging_HP3_Bomb1,
  Digging_HP1_Bomb2,
  Digging_HP2_Bomb2,
  Digging_HP3_Bomb2,
  Digging_HP1_Bomb3,
  Digging_HP2_Bomb3,
  Digging_HP3_Bomb3,
  GreenSlime,
  GreenSlimeChild,
  DiggingBlank,
  MilkCarton,
  Pocket,
  Yarn,
  Digging_HP1_Treasure_G1,
  Digging_HP2_Treasure_G1,
  Digging_HP3_Treasure_G1,
  Digging_HP1_Treasure_G2,
  Digging_HP2_Treasure_G2,
  Digging_HP3_Treasure_G2,
  Digging_HP1_Treasure_G3,
  Digging_HP2_Treasure_G3,
  Digging_HP3_Treasure_G3,
  SpriteDrink_1_HP1,
  SpriteDrink_1_HP2,
  SpriteDrink_1_HP3,
  SpriteDrink_2_HP1,
  SpriteDrink_2_HP2,
  SpriteDrink_2_HP3,
  SpriteDrink_3_HP1,
  SpriteDrink_3_HP2,
  SpriteDrink_3_HP3,
  SpriteDrink_4_HP1,
  SpriteDrink_4_HP2,
  SpriteDrink_4_HP3,
  SpriteDrink_5_HP1,
  SpriteDrink_5_HP2,
  SpriteDrink_5_HP3,
  SpriteDrink_6_HP1,
  SpriteDrink_6_HP2,
  SpriteDrink_6_HP3,
  NumberChocolate,
  NumberChocolate_1,
  NumberChocolate_2,
  NumberChocolate_3,
  NumberChocolate_4,
  NumberChocolate_5,
  NumberChocolate_6,
};

// The member that lies `steps` further on in a family: Crunky_HP1 + 2 is Crunky_HP3.
constexpr IBlockType operator+(IBlockType first, int steps) {
  return static_cast<IBlockType>(static_cast<int>(first) + steps);
}

// A member's position in the family that begins with `first`.
constexpr int operator-(IBlockType type, IBlockType first) { return static_cast<int>(type) - static_cast<int>(first); }

constexpr bool IsBetween(IBlockType type, IBlockType first, IBlockType last) { return type >= first && type <= last; }

constexpr bool IsCandyFactory(IBlockType type) {
  return IsBetween(type, IBlockType::CandyFactory_1, IBlockType::CandyFactory_6);
}

constexpr bool IsDigTreasure(IBlockType type) {
  return IsBetween(type, IBlockType::Digging_HP1_Treasure_G1, IBlockType::Digging_HP3_Treasure_G3);
}

// Any block that can be dug away, whatever it hides.
constexpr bool IsDiggable(IBlockType type) {
  return IsBetween(type, IBlockType::Digging_HP1, IBlockType::Digging_HP3_Bomb3) || IsDigTreasure(type);
}

// The member's name, as reports and tables spell it.
std::string ToString(IBlockType value);

}  // namespace Fizzgrove
