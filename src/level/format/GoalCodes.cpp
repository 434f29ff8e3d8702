/*
 * Maps the goals of a level to and from their codes in level text. Reading accepts a row's own
 * code and its variants, while writing uses the own code alone, so "O2.1" reads as Crunky and
 * Crunky is written as "O2". Both directions search one constant table and take the first match.
 */
#include <fmt/format.h>

#include <algorithm>

#include "level/MapDataCollectBlock.h"
#include "level/format/LevelText.h"

namespace Fizzgrove {
namespace {

// Each variant has to begin with `code`, since Reads checks that prefix before it looks at the
// list.
struct GoalCode {
  CollectBlockType type;
  std::string_view code;
  std::string_view variants = {};  // Further codes that read as this kind.
};

constexpr GoalCode kGoalCodes[] = {
    {CollectBlockType::NormalRed, "N1"},
    {CollectBlockType::NormalOrange, "N2"},
    {CollectBlockType::NormalYellow, "N3"},
    {CollectBlockType::NormalGreen, "N4"},
    {CollectBlockType::NormalBlue, "N5"},
    {CollectBlockType::NormalPurple, "N6"},
    {CollectBlockType::RescueGingerMan, "RB"},
    {CollectBlockType::BringDown, "N0D"},
    {CollectBlockType::RockCandy, "B", "B1 B2"},
    {CollectBlockType::Crow, "O4"},
    {CollectBlockType::RescueFriend, "O5"},
    {CollectBlockType::Crunky, "O2", "O2.1 O2.2 O2.3"},
    {CollectBlockType::ChocolateJail, "O1"},
    {CollectBlockType::Jelly, "J"},
    {CollectBlockType::Chameleon, "N0R"},
    {CollectBlockType::PastryBag, "O6"},
    {CollectBlockType::MagicalCrow, "O7"},
    {CollectBlockType::MakeSimpleBomb, "N0B"},
    {CollectBlockType::MakeHBomb, "N0H"},
    {CollectBlockType::MakeVBomb, "N0V"},
    {CollectBlockType::MakeCandyChip, "N0L"},
    {CollectBlockType::MakeRainbowChip, "N0W"},
    {CollectBlockType::DiggingCandy, "O8"},
    {CollectBlockType::DiggingTreasure_G3, "O8.3"},
    {CollectBlockType::DiggingTreasure_G2, "O8.2"},
    {CollectBlockType::DiggingTreasure_G1, "O8.1"},
    {CollectBlockType::OreoCracker, "N0O"},
    {CollectBlockType::CarbonatedDrink, "O11", "O11.1 O11.2 O11.3 O11.4 O11.5 O11.6"},
    {CollectBlockType::PocketCandy, "N0P"},
    {CollectBlockType::NumberChocolate, "O13", "O13.0 O13.1 O13.2 O13.3 O13.4 O13.5 O13.6"},
};

bool Reads(const GoalCode& goal, std::string_view code) {
  if (code == goal.code) return true;
  // The prefix alone is not enough: "O8.3" begins with "O8", but that row lists no variants, so
  // the search goes on to the row of "O8.3". An empty list splits into one empty part, which no
  // code with the prefix equals.
  return code.starts_with(goal.code) && std::ranges::count(LevelText::Split(goal.variants, ' '), code) > 0;
}

}  // namespace

std::string MapDataCollectBlock::GetJsonFormat() const {
  // A goal without a type or count becomes empty text, which JoinFilled drops, so later goals move
  // up when the list is written.
  return blockType.empty() || count == 0 ? "" : fmt::format("{}:{}", blockType, count);
}

CollectBlockType MapDataCollectBlock::GetCollectBlockTypeFromString(std::string_view code) {
  const auto* goal = std::ranges::find_if(kGoalCodes, [code](const GoalCode& each) { return Reads(each, code); });
  return goal == std::end(kGoalCodes) ? CollectBlockType::Null : goal->type;
}

std::string MapDataCollectBlock::CollectBlockTypePrimitive(CollectBlockType type) {
  const auto* goal = std::ranges::find(kGoalCodes, type, &GoalCode::type);
  // A type without a row, Null included, falls back to the first code, "N1".
  return std::string(goal == std::end(kGoalCodes) ? kGoalCodes[0].code : goal->code);
}

}  // namespace Fizzgrove
