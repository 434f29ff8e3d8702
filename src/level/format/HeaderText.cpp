// The two texts of a level row: its goals and its mode parameters.
#include <fmt/format.h>

#include <algorithm>
#include <climits>

#include "engine/core/Bounds.h"
#include "level/MapData.h"
#include "level/format/LevelText.h"

namespace Fizzgrove {
namespace {

using namespace LevelText;

constexpr int kDigDirectionCount = 4;
// So that the goals of a level still add up to an int. The game skips a goal of 0 or less, as it does an empty one.
constexpr int kMostGoalCount = INT_MAX / MapData::MaxCollect;

bool DropsObjects(GoalTarget mode) { return mode == GoalTarget::BringDown || mode == GoalTarget::CollectCracker; }

// What follows the key and one separating character, when the item starts with the key.
std::optional<std::string_view> ValueOf(std::string_view item, std::string_view key) {
  if (!item.starts_with(key)) return std::nullopt;
  return From(item, key.size() + 1);
}

void ReadWeights(std::string_view text, std::span<int> weights) {
  const auto values = Split(text, '/');
  for (size_t i = 0; i < std::min(values.size(), weights.size()); ++i) ReadWeight(values[i], weights[i]);
}

}  // namespace

void MapData::ReadGoals(std::string_view text) {
  collectBlocks = {};
  const auto items = Split(text, ',');
  for (size_t i = 0; i < std::min(items.size(), collectBlocks.size()); ++i) {
    const auto parts = Split(items[i], ':');
    if (parts.size() != 2) continue;
    const int count = engine::Bounded("level data", "goal count", ToInt(parts[1]), {0, kMostGoalCount});
    collectBlocks[i] = {std::string(parts[0]), count};
  }
}

std::string MapData::GetCollectJsonFormat() const {
  std::vector<std::string> goals;
  for (const MapDataCollectBlock& goal : collectBlocks) goals.push_back(goal.GetJsonFormat());
  return JoinFilled(goals, ',');
}

void MapData::ReadModeParameters(std::string_view text) {
  for (std::string_view item : Split(text, ',')) ReadModeParameter(item);
}

void MapData::ReadModeParameter(std::string_view item) {
  if (const auto value = ValueOf(item, "ReducingMoveCount")) reducingMoveCount = ToInt(*value);

  if (DropsObjects(target)) {
    if (const auto value = ValueOf(item, "KeepShow")) keepShowBringDownObjectCount = ToInt(*value);
    if (const auto value = ValueOf(item, "Prob")) ReadWeights(*value, dropBringDownProb);
  } else if (target == GoalTarget::RescueVS) {
    if (const auto value = ValueOf(item, "ThrowProb")) ReadWeights(*value, bossThrowObsProbs);
  } else if (const auto value = ValueOf(item, "Direction"); value && target == GoalTarget::Digging) {
    const int direction = ToInt(*value);
    if (direction < 1 || direction > kDigDirectionCount) return WarnSkipped("dig direction", item);
    diggingScrollDirection = direction;
  }
}

std::string MapData::GetParamJsonFormat() const {
  std::string text = reducingMoveCount > 0 ? fmt::format("ReducingMoveCount:{},", reducingMoveCount) : "";
  if (DropsObjects(target)) {
    text += fmt::format("KeepShow:{},Prob:{}", keepShowBringDownObjectCount, fmt::join(dropBringDownProb, "/"));
  } else if (target == GoalTarget::RescueVS) {
    text += fmt::format("ThrowProb:{}", fmt::join(bossThrowObsProbs, "/"));
  } else if (target == GoalTarget::Digging) {
    text += fmt::format("Direction:{}", diggingScrollDirection);
  }
  return text;
}

}  // namespace Fizzgrove
