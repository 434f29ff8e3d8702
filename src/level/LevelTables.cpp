// The rows of the server's level and board tables.
#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "level/MapData.h"
#include "net/LevelRows.h"
#include "net/Packets.h"
#include "net/ServerDataTable.h"

namespace Fizzgrove {
namespace {

// Fills and reads two static tables keyed by level number, one of level rows and one of board
// rows. Level rows must be in place first, because a level's board count sizes its list of boards,
// and board rows of an unknown level are skipped. The Receive methods clear a table and refill it,
// while the Update methods replace one level's entry. Pasting a level puts a copy into both tables
// only until the function returns.
constexpr int kFirstUnlistedLevel = 10000;  // Levels from here on belong to no episode.
constexpr int kMaxBoardsPerLevel = 256;

// The pointer is borrowed from the table, so it must not be used once that level's row is replaced
// or cleared.
const PacketGameLevelData* FindLevelRow(int gid) {
  const auto row = MapData::dicServerGameData.find(gid);
  return row == MapData::dicServerGameData.end() ? nullptr : row->second.get();
}

int BoardCountOf(const PacketGameLevelData& level) {
  return Bounded("game table", "map_count", level.map_count, {0, kMaxBoardsPerLevel});
}

// Boards beyond the level's count are left-overs of an earlier version of it, and are dropped without a word.
void PlaceBoardRow(MapData::BoardRows& rows, const PacketGameMapData& row, size_t indexInReply) {
  if (row.mid < 1) {
    return engine::Log::Warning("map data error : {}, {}", row.gid, indexInReply);
  }
  // Board 3 goes to slot 2, a repeated number overwrites the earlier row, and a slot that gets no
  // row stays null.
  if (row.mid <= std::ssize(rows)) rows[row.mid - 1] = std::make_shared<PacketGameMapData>(row);
}

// Puts a table's entry for one level back as it was when it goes out of scope.
template <typename Table>
class KeptEntry {
 public:
  KeptEntry(Table& table, int gid) : table_(table), gid_(gid), entry_(table.extract(gid)) {}
  ~KeptEntry() {
    // Inserting does not overwrite an existing key, so the temporary entry has to go first.
    // Inserting an empty node does nothing, so a level that had no entry ends without one.
    table_.erase(gid_);
    table_.insert(std::move(entry_));
  }

 private:
  Table& table_;
  int gid_;
  typename Table::node_type entry_;
};

}  // namespace

GoalTarget MapData::GetGoalTarget(int level) {
  const PacketGameLevelData* row = FindLevelRow(level);
  return row ? row->game_mode : GoalTarget::Score;
}

bool MapData::IsCollectMakeSpecial(int level) {
  const PacketGameLevelData* row = FindLevelRow(level);
  // GetGoalTarget answers Score for a level without a row, so it cannot stand in for the null
  // check.
  if (!row || GetGoalTarget(level) != GoalTarget::Score) return false;
  return std::ranges::any_of(std::array{"N0B", "N0H", "N0L", "N0W"},
                             [row](const char* code) { return row->collect_data.find(code) != std::string::npos; });
}

void MapData::ReceiveServerGameData(const std::vector<PacketGameLevelData>& lists) {
  dicServerGameData.clear();
  int lastLevel = 0;
  for (const PacketGameLevelData& row : lists) {
    // When a gid is repeated, the first row is kept.
    dicServerGameData.try_emplace(row.gid, std::make_shared<PacketGameLevelData>(row));
    if (row.gid < kFirstUnlistedLevel) lastLevel = std::max(lastLevel, row.gid);
  }
  // Level 91 gives 90 / 45 + 1 = episode 3; with no listed level, lastLevel is 0 and the result is
  // 1.
  MaxEpisode = GetEpsidoeNoByLevel(lastLevel);
}

void MapData::ReceiveServerMapData(const std::vector<PacketGameMapData>& lists) {
  dicArrayServerMapData.clear();
  if (dicServerGameData.empty()) ServerDataTable::Instance().LoadGameLevelDataFromLocalFile();
  for (size_t i = 0; i < lists.size(); ++i) {
    const PacketGameLevelData* level = FindLevelRow(lists[i].gid);
    if (!level) continue;
    // The level's first row creates a list of null slots, and its later rows find that same list.
    BoardRows& rows = dicArrayServerMapData.try_emplace(level->gid, BoardCountOf(*level)).first->second;
    PlaceBoardRow(rows, lists[i], i);
  }
}

void MapData::UpdateServerGameData(int gid, const ResPacketLoadGameData& res) {
  if (!dicServerGameData.contains(gid) || res.game.empty()) return;
  dicServerGameData[gid] = std::make_shared<PacketGameLevelData>(res.game.front());
}

void MapData::UpdateServerMapData(int gid, const ResPacketLoadMapData& res) {
  const PacketGameLevelData* level = FindLevelRow(gid);
  if (!level) return;
  BoardRows rows(std::min<size_t>(BoardCountOf(*level), res.map.size()));
  for (size_t i = 0; i < res.map.size(); ++i) PlaceBoardRow(rows, res.map[i], i);
  // The list is swapped in whole, so boards that the reply lacks do not linger.
  dicArrayServerMapData[gid] = std::move(rows);
}

void MapData::AddNewServerData(int newGid, const MapData& mapData) {
  dicServerGameData[newGid] = std::make_shared<PacketGameLevelData>(mapData);
  dicArrayServerMapData[newGid] = {
      std::make_shared<PacketGameMapData>(newGid, 1, mapData.target, *mapData.listBoardData.at(0))};
}

void MapData::CopyAndPasteGameData(int toGid, int fromGid) {
  if (!main || !dicServerGameData.contains(fromGid)) return;
  // The level and its boards are copied before the entry of toGid is taken out, so both numbers
  // may be the same.
  MapData source(fromGid);
  source.gid = toGid;
  BoardRows boards;
  for (const auto& row : dicArrayServerMapData[fromGid]) {
    if (row) boards.emplace_back(std::make_shared<PacketGameMapData>(*row))->gid = toGid;
  }
  const PacketGameLevelData* replaced = FindLevelRow(toGid);
  // This count has to be read before KeptEntry extracts the row, or it would be 0.
  const int storedBoardCount = replaced ? BoardCountOf(*replaced) : 0;

  // The editor rebuilds its level from the tables, so the copy stands in them for that moment.
  const KeptEntry keptLevel(dicServerGameData, toGid);
  const KeptEntry keptBoards(dicArrayServerMapData, toGid);
  dicServerGameData[toGid] = std::make_shared<PacketGameLevelData>(source);
  dicArrayServerMapData[toGid] = std::move(boards);
  EditorHooks::Instance().ChangeLevel(main->gid);

  main->receivedServerMapCount = storedBoardCount;
  // Boards beyond the stored count are new to the table: pasting five boards over a level with two
  // marks indices 2 to 4.
  for (int i = storedBoardCount; i < main->SubMapCount(); ++i) main->listBoardData[i]->isNewMap = true;
}

}  // namespace Fizzgrove
