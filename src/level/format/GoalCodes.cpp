#include <fmt/format.h>

#include <algorithm>

#include "level/MapDataCollectBlock.h"
#include "level/format/LevelText.h"

namespace Fizzgrove {
namespace {

struct GoalCode {
  CollectBlockType type;
  std::string_view code;
  std::string_view variants = {};  // Further codes that read as this kind.
};

using enum CollectBlockType;

constexpr GoalCode kGoalCodes[] = {
    {NormalRed, "N1"},
    {NormalOrange, "N2"},
    {NormalYellow, "N3"},
    {NormalGreen, "N4"},
    {NormalBlue, "N5"},
    {NormalPurple, "N6"},
    {RescueGingerMan, "RB"},
    {BringDown, "N0D"},
    {RockCandy, "B", "B1 B2"},
    {Crow, "O4"},
    {RescueFriend, "O5"},
    {Crunky, "O2", "O2.1 O2.2 O2.3"},
    {ChocolateJail, "O1"},
    {Jelly, "J"},
    {Chameleon, "N0R"},
    {PastryBag, "O6"},
    {MagicalCrow, "O7"},
    {MakeSimpleBomb, "N0B"},
    {MakeHBomb, "N0H"},
    {MakeVBomb, "N0V"},
    {MakeCandyChip, "N0L"},
    {MakeRainbowChip, "N0W"},
    {DiggingCandy, "O8"},
    {DiggingTreasure_G3, "O8.3"},
    {DiggingTreasure_G2, "O8.2"},
    {DiggingTreasure_G1, "O8.1"},
    {OreoCracker, "N0O"},
    {CarbonatedDrink, "O11", "O11.1 O11.2 O11.3 O11.4 O11.5 O11.6"},
    {PocketCandy, "N0P"},
    {NumberChocolate, "O13", "O13.0 O13.1 O13.2 O13.3 O13.4 O13.5 O13.6"},
};

bool Reads(const GoalCode& goal, std::string_view code) {
  if (code == goal.code) return true;
  return code.starts_with(goal.code) && std::ranges::count(LevelText::Split(goal.variants, ' '), code) > 0;
}

}  // namespace

std::string MapDataCollectBlock::GetJsonFormat() const {
  return blockType.empty() || count == 0 ? "" : fmt::format("{}:{}", blockType, count);
}

CollectBlockType MapDataCollectBlock::GetCollectBlockTypeFromString(std::string_view code) {
  const auto* goal = std::ranges::find_if(kGoalCodes, [code](const GoalCode& each) { return Reads(each, code); });
  return goal == std::end(kGoalCodes) ? Null : goal->type;
}

std::string MapDataCollectBlock::CollectBlockTypePrimitive(CollectBlockType type) {
  const auto* goal = std::ranges::find(kGoalCodes, type, &GoalCode::type);
  return std::string(goal == std::end(kGoalCodes) ? kGoalCodes[0].code : goal->code);
}

}  // namespace Fizzgrove
