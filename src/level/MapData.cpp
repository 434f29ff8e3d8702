#include "level/MapData.h"

#include <algorithm>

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
