/*
 * Translates block types to their codes in the level text and back. Both directions share two
 * tables, one for plain families and one for dig blocks, while drinks are computed from colour and
 * hit points. The arithmetic relies on the enumerators of a family, a dig variant or the drinks
 * being consecutive, so reordering them changes what stored codes mean.
 */
#include <fmt/format.h>

#include <algorithm>

#include "level/MapData.h"
#include "level/format/LevelText.h"

namespace Fizzgrove {
namespace {

using namespace LevelText;
using Parts = std::vector<std::string_view>;

// Also the distance between neighbouring drink colours in the enumeration, and the length of each
// dig variant's run.
constexpr int kMaxHitPoints = 3;

// Blocks whose code is a family name, followed by ".n" when the family has several members.
struct Family {
  std::string_view name;
  IBlockType first;
  int count = 1;
  // The number in the code that stands for `first`. It is 0 for O13, so "O13.0" is a valid code
  // there, while "O2.0" is not.
  int firstNumber = 1;
};

constexpr Family kFamilies[] = {
    {"O1", IBlockType::ChocolateJail},
    {"O2", IBlockType::Crunky_HP1, kMaxHitPoints},
    {"O3", IBlockType::CandyFactory_1, kChipColorCount},
    {"O4", IBlockType::Crow},
    {"O5", IBlockType::RescueFriend},
    {"O6", IBlockType::PastryBag},
    {"O7", IBlockType::MagicalCrow},
    {"O9", IBlockType::GreenSlime},
    {"O10", IBlockType::MilkCarton},
    {"O12", IBlockType::Pocket},
    {"O13", IBlockType::NumberChocolate, kChipColorCount + 1, 0},
};

// Dig blocks are "O8.", a letter, the hit points and what they hide.
struct DigVariant {
  IBlockType first;
  char letter;
  std::string_view content;
};

// The first entry with a given content wins when reading. "T1" occurs three times, so its letter
// has to be looked at before the table is searched.
constexpr DigVariant kDigVariants[] = {
    {IBlockType::Digging_HP1, 'H', ""},
    {IBlockType::Digging_HP1_Collect, 'H', "C1"},
    {IBlockType::Digging_HP1_Bomb1, 'H', "B1"},
    {IBlockType::Digging_HP1_Bomb2, 'H', "B2"},
    {IBlockType::Digging_HP1_Bomb3, 'H', "B3"},
    {IBlockType::Digging_HP1_Treasure_G1, 'G', "T1"},
    {IBlockType::Digging_HP1_Treasure_G2, 'S', "T1"},
    {IBlockType::Digging_HP1_Treasure_G3, 'B', "T1"},
};

std::string_view PartAt(const Parts& parts, size_t index) { return index < parts.size() ? parts[index] : ""; }

// A missing number or one outside the run gives None, so the offset cannot land in a neighbouring
// family. For "O2.3" the offset is 3 - 1 = 2 from Crunky_HP1.
IBlockType Member(IBlockType first, int count, int firstNumber, std::optional<int> number) {
  const bool exists = number && *number >= firstNumber && *number < firstNumber + count;
  return exists ? first + (*number - firstNumber) : IBlockType::None;
}

IBlockType FirstOfDigVariant(std::string_view hitPoints, std::string_view content) {
  if (content.starts_with("T1")) {
    if (hitPoints.starts_with('G')) return IBlockType::Digging_HP1_Treasure_G1;
    return hitPoints.starts_with('S') ? IBlockType::Digging_HP1_Treasure_G2 : IBlockType::Digging_HP1_Treasure_G3;
  }
  const auto* variant = std::ranges::find(kDigVariants, content, &DigVariant::content);
  // Unknown content is read as a plain dig block; the hit points still count.
  return variant == std::end(kDigVariants) ? IBlockType::Digging_HP1 : variant->first;
}

IBlockType ReadDigBlock(const Parts& parts) {
  // "O8.H2.C1" takes the 2 from the second character of "H2" and gives the member after
  // Digging_HP1_Collect.
  return Member(FirstOfDigVariant(PartAt(parts, 1), PartAt(parts, 2)), kMaxHitPoints, 1, DigitAt(PartAt(parts, 1), 1));
}

IBlockType ReadDrink(const Parts& parts) {
  const int color = ToInt(PartAt(parts, 1));
  if (color < 1 || color > kChipColorCount) return IBlockType::None;
  // "O11.2.H3" starts 3 places after SpriteDrink_1_HP1 for colour 2 and goes 2 further for three
  // hit points, 5 in all.
  return Member(IBlockType::SpriteDrink_1_HP1 + kMaxHitPoints * (color - 1), kMaxHitPoints, 1,
                ParseInt(From(PartAt(parts, 2), 1)));
}

IBlockType ReadBlock(const Parts& parts) {
  if (parts[0] == "O8") return ReadDigBlock(parts);
  if (parts[0] == "O11") return ReadDrink(parts);
  const auto* family = std::ranges::find(kFamilies, parts[0], &Family::name);
  if (family == std::end(kFamilies)) return IBlockType::None;
  // Whatever follows the name is ignored here, so a pastry bag with parameters, "O6.2.1", is still
  // found.
  if (family->count == 1) return family->first;
  return Member(family->first, family->count, family->firstNumber, ParseInt(PartAt(parts, 1)));
}

}  // namespace

IBlockType MapData::GetBlockTypeFromString(std::string_view code) { return ReadBlock(Split(code, '.')); }

std::string MapData::GetBlockJsonFormat(IBlockType type) {
  for (const Family& family : kFamilies) {
    if (!IsBetween(type, family.first, family.first + (family.count - 1))) continue;
    if (family.count == 1) return std::string(family.name);
    return fmt::format("{}.{}", family.name, type - family.first + family.firstNumber);
  }
  for (const DigVariant& dig : kDigVariants) {
    if (!IsBetween(type, dig.first, dig.first + (kMaxHitPoints - 1))) continue;
    return fmt::format("O8.{}{}{}{}", dig.letter, type - dig.first + 1, dig.content.empty() ? "" : ".", dig.content);
  }
  if (IsBetween(type, IBlockType::SpriteDrink_1_HP1, IBlockType::SpriteDrink_6_HP3)) {
    // The reverse of ReadDrink: index 5 gives 5 / 3 + 1 = 2 and 5 % 3 + 1 = 3, hence "O11.2.H3".
    const int index = type - IBlockType::SpriteDrink_1_HP1;
    return fmt::format("O11.{}.H{}", index / kMaxHitPoints + 1, index % kMaxHitPoints + 1);
  }
  return "";
}

}  // namespace Fizzgrove
