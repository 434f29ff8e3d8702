#include "level/MapData.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <span>

#include "engine/core/Log.h"
#include "level/format/LevelText.h"
#include "net/LevelRows.h"

namespace Fizzgrove {

MapData::MapData(int newGid, bool isTrophyMode) : MapData() {
  if (dicServerGameData.empty()) {
    isNewLevel = CurrentMapBoardData()->isNewMap = true;
    return;
  }
  const auto row = dicServerGameData.find(newGid);
  if (row == dicServerGameData.end()) {
    engine::Log::Error("{} : gid not exist from server data", newGid);
    return;
  }
  const PacketGameLevelData& header = *row->second;
  ReadHeader(*row->second, isTrophyMode);
  DropBoards();

  const auto boardRows = dicArrayServerMapData.find(newGid);
  if (boardRows != dicArrayServerMapData.end()) {
    for (const auto& boardRow : boardRows->second) {
      if (boardRow) listBoardData.push_back(std::make_shared<MapBoardData>(*boardRow));
    }
  } else if (EditorHooks& editor = EditorHooks::Instance(); editor.IsEditing()) {
    editor.ShowAlarm("Error", "Sorry, Map board data is lost");
    editor.MapDataReset();
    engine::Log::Error("Map board data is lost. contact tool developer.");
    return;
  }
  if (listBoardData.empty()) {
    engine::Log::Warning("level {} has no boards; it gets a plain one", newGid);
    AddNewSubMap();
    for (int x = 0; x < MaxWidth; ++x) listBoardData[0]->AddGeneratorDropList({x, MaxHeight - 1});
  }
  ReadModeParameters(header.map_mode);
  ChooseGoalPictures();
}

namespace {

// The goal code of the stage that the cell holds of a block that counts for the goal at every stage, or nothing.
std::string StageCode(CollectBlockType goal, const MapBoardData& board, int x, int y) {
  const IBlockType block = board.blocks(x, y);
  switch (goal) {
    case CollectBlockType::Crunky:
      return IsBetween(block, IBlockType::Crunky_HP1, IBlockType::Crunky_HP3) ? MapData::GetBlockJsonFormat(block) : "";
    case CollectBlockType::CarbonatedDrink:
      return IsBetween(block, IBlockType::SpriteDrink_1_HP1, IBlockType::SpriteDrink_6_HP3)
                 ? MapData::GetBlockJsonFormat(block)
                 : "";
    case CollectBlockType::RockCandy: {
      const int stage = board.rockCandyTile.ValueOr(x, y);
      return stage == 1 || stage == 2 ? fmt::format("B{}", stage) : "";
    }
    default: return "";
  }
}

// The kinds of object that the level drops, by their weights, as the code of a picture that shows them: "N0D.13" for
// the first and the third kind. All three show as the goal's own picture. Without weights the first kind drops.
std::string BringDownPicture(std::span<const int> weights) {
  std::string kinds;
  for (int kind = 0; kind < std::ssize(weights); ++kind) {
    if (weights[kind] > 0) kinds += static_cast<char>('1' + kind);
  }
  if (kinds.empty()) kinds = "1";
  return kinds.size() == weights.size() ? "" : "N0D." + kinds;
}

}  // namespace

// A goal that every stage of a block meets shows the stage that most of the level's blocks of that kind have at the
// start, and for drinks their colour, as the board draws them: that is the picture a player looks for. Ties go to the
// higher stage, which is met first. Without such blocks the goal's own picture, the last stage, stays. Objects to bring
// down show the kinds that the level drops.
void MapData::ChooseGoalPictures() {
  for (MapDataCollectBlock& goal : collectBlocks) {
    const CollectBlockType kind = goal.GetCollectBlockType();
    goal.picture.clear();
    if (goal.blockType != MapDataCollectBlock::CollectBlockTypePrimitive(kind)) continue;
    if (kind == CollectBlockType::BringDown) {
      goal.picture = BringDownPicture(dropBringDownProb);
      continue;
    }
    std::map<std::string, int> counts;
    for (const auto& board : listBoardData) {
      for (int x = 0; x < board->blocks.Width(); ++x) {
        for (int y = 0; y < board->blocks.Height(); ++y) {
          if (std::string stage = StageCode(kind, *board, x, y); !stage.empty()) ++counts[std::move(stage)];
        }
      }
    }
    // Each code ends in its stage's number.
    const auto most = std::ranges::max_element(
        counts, {}, [](const auto& entry) { return std::pair(entry.second, entry.first.back()); });
    if (most != counts.end()) goal.picture = most->first;
  }
}

void MapData::ReadHeader(PacketGameLevelData& row, bool isTrophyMode) {
  if (row.trophy_move_count <= 0) row.trophy_move_count = row.move_count;
  gid = row.gid;
  if (row.game_mode >= GoalTarget::NotAssign && row.game_mode < GoalTarget::Max) {
    target = row.game_mode;
  } else {
    LevelText::WarnSkipped("game mode", ToString(row.game_mode));
  }
  receivedServerMapCount = row.map_count;
  moveCount = orgMoveCount = isTrophyMode ? row.trophy_move_count : row.move_count;
  scorePoint = {row.star_point_1, row.star_point_2, row.star_point_3};
  ReadGoals(row.collect_data);
}

void MapData::Reset() {
  target = GoalTarget::Score;
  moveCount = orgMoveCount = 30;
  reducingMoveCount = 0;
  scorePoint = {1000, 3000, 5000};
  dropBringDownProb = {33, 33, 34};
  collectBlocks = {};
  DropBoards();
  listBoardData.push_back(std::make_shared<MapBoardData>());
}

void MapData::DropBoards() {
  listBoardData.clear();
  currentBoardDataIndex = currentLineDataIndex = 0;
}

const std::shared_ptr<MapBoardData>& MapData::CurrentMapBoardData() {
  if (currentBoardDataIndex >= 0 && currentBoardDataIndex < SubMapCount()) return listBoardData[currentBoardDataIndex];
  engine::Log::Warning("currentBoardDataIndex index error : count = {}, index = {}", SubMapCount(),
                       currentBoardDataIndex);
  if (listBoardData.empty()) AddNewSubMap();
  return listBoardData.front();
}

int MapData::GoalCount(std::string_view code) const {
  const auto goal = std::ranges::find(collectBlocks, code, &MapDataCollectBlock::blockType);
  return goal == collectBlocks.end() ? 0 : goal->count;
}

void MapData::SetCurrentOneMap() {
  const auto kept = CurrentMapBoardData();
  DropBoards();
  listBoardData.push_back(kept);
}

void MapData::AddNewSubMap() { listBoardData.emplace_back(std::make_shared<MapBoardData>())->isNewMap = true; }

void MapData::RemoveSubMap(int subMapIndex) {
  if (SubMapCount() <= 1 || subMapIndex < 0 || subMapIndex >= SubMapCount()) return;
  listBoardData.erase(listBoardData.begin() + subMapIndex);
  currentBoardDataIndex = currentLineDataIndex = 0;
}

void MapData::MapToolReset() {
  collectBlocks[0] = {GetBlockJsonFormat(IBlockType::Crunky_HP1), 555};
  for (int x = 0; x < MaxWidth; ++x) CurrentMapBoardData()->AddGeneratorDropList({x, MaxHeight - 1});
}

}  // namespace Fizzgrove
