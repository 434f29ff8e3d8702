// The two jobs that write to the server: saving the level, and making an episode.

#include "level/MapData.h"
#include "net/NetRequests.h"
#include "tools/maptool/MapToolManager.h"
#include "tools/maptool/MapToolWidgets.h"
#include "tools/maptool/menus/MapToolTopMenu.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {
namespace {

// Stored boards are numbered from 1, which leaves 0 free for this.
constexpr int kAppendBoard = 0;  // In place of a board's number.

MapToolServerJob& Job() { return MapToolManager::Instance().serverJob; }

// In the other modes a save cuts the level down to one board.
bool HasSeveralBoards(GoalTarget mode) { return mode == GoalTarget::Marzipath || mode == GoalTarget::Digging; }

// Tells whether a board that the server holds is no longer in the level. With 3 received, a level
// of two stored boards and one new one gives 2 < 3, so true; the new board doesn't make up for the
// lost one.
bool LacksAStoredBoard(const MapData& level) {
  const auto isStored = [](const auto& board) { return !board->isNewMap; };
  return std::ranges::count_if(level.listBoardData, isStored) < level.receivedServerMapCount;
}

// The first level after the last episode has index 0: with a MaxEpisode of 3 it is the first of
// the fourth episode.
int NewEpisodeLevel(int index) { return MapData::LEVEL_NORMAL_COUNT_PER_EPISODE * MapData::MaxEpisode + index + 1; }

// The level stays in unsettledLevels_, so the next save clears its stored boards and writes them
// all again.
void FailReload(std::string_view message) {
  Job().End();
  ShowMapToolAlarm("Error", message);
}

}  // namespace

void MapToolTopMenu::Confirm(std::string_view title, std::string_view question, Action<> onYes) {
  MapToolManager& manager = MapToolManager::Instance();
  if (!manager.HasLoadedData()) return manager.OfferToLoadAgain("Nothing can be saved yet.");
  PopupManager::Instance().OpenCommonPopup(PopupType::PopupCommonYesNo, title, question, {.actionEvent = onYes});
}

// ---- Saving

void MapToolTopMenu::OnPressButtonSaveMobile() {
  Confirm("Save", "[Mobile] Save ?", {this, &MapToolTopMenu::OnPressButtonSave});
}

void MapToolTopMenu::OnPressButtonSave() {
  Job().Begin([](std::string_view why) {
    ShowMapToolAlarm("Not saved", fmt::format("{}\nYour edits are still here. Save again.", why));
  });
  MapData& level = *MapData::main;
  // Must come before the check for lost boards, so that the boards dropped here count as lost and
  // are cleared from the server.
  if (level.SubMapCount() > 1 && !HasSeveralBoards(level.target)) level.SetCurrentOneMap();

  // Looked up before this level is inserted below; the other way round, each save would clear the
  // boards.
  clearAllMap = LacksAStoredBoard(level) || unsettledLevels_.contains(level.gid);
  unsettledLevels_.insert(level.gid);
  if (clearAllMap) {
    // After the clearing no stored board is left to overwrite, so each one has to be appended.
    for (const auto& board : level.listBoardData) board->isNewMap = true;
  }
  // A level that was pasted over an unused number does not know that it is new.
  level.isNewLevel |= !MapData::dicServerGameData.contains(level.gid);

  ReqPacketSaveGameData request(level);
  request.type = level.isNewLevel ? "IN" : "UP";
  reqSaveMapIndex = 0;
  NetRequestSaveGameData::Request(request, {this, &MapToolTopMenu::RecvSaveGameData});
}

void MapToolTopMenu::RecvSaveGameData(const ResPacketSaveGameData* reply) {
  if (!Job().Check(reply != nullptr)) return;
  if (!clearAllMap) return RequestSaveMapData(0);
  Log::Info("clear all map in server");
  NetRequestSaveMapData::RequestClearAllMap(ReqPacketClearAllMapData(MapData::main->gid),
                                            {this, &MapToolTopMenu::RecvClearAllMapData});
}

void MapToolTopMenu::RecvClearAllMapData(const ResPacketSaveMapData* reply) {
  if (Job().Check(reply != nullptr)) RequestSaveMapData(0);
}

void MapToolTopMenu::RequestSaveMapData(int subMapIndex) {
  const MapData& level = *MapData::main;
  MapBoardData& board = *level.listBoardData.at(subMapIndex);
  // A new board is sent as 0 and an old one by its place: index 1 goes out as board 2. The flag is
  // cleared even if the request then fails; that does no harm, because the level is still
  // unsettled and the next save sets the flag again.
  const int mid = std::exchange(board.isNewMap, false) ? kAppendBoard : subMapIndex + 1;
  NetRequestSaveMapData::Request({level.gid, mid, level.target, board}, {this, &MapToolTopMenu::RecvSaveMapData});
}

void MapToolTopMenu::RecvSaveMapData(const ResPacketSaveMapData* reply) {
  // A board that was appended behind the left-overs of an earlier run would never be read.
  const int number = ++reqSaveMapIndex;
  // The reply's mid must match the count of boards sent so far. If the first board comes back as
  // 3, the job fails and the next save clears the level. A mid that isn't a number is let through.
  if (!Job().Check(reply && Strings::ToInt(reply->mid).value_or(number) == number)) return;
  // Boards go one at a time, each sent after the reply to the one before; the read-back starts
  // after the last.
  if (reqSaveMapIndex < MapData::main->SubMapCount()) return RequestSaveMapData(reqSaveMapIndex);
  NetRequestLoadGameData::Request(MapData::main->gid, {this, &MapToolTopMenu::RecvReloadCurrentGameData});
}

void MapToolTopMenu::RecvReloadCurrentGameData(const ResPacketLoadGameData* reply) {
  MapData& level = *MapData::main;
  level.isNewLevel = false;
  if (!reply || reply->game.empty()) return FailReload("Reload game data error (Network)");
  if (!MapData::dicServerGameData.contains(level.gid)) MapData::AddNewServerData(level.gid, level);
  MapData::UpdateServerGameData(level.gid, *reply);
  // The next save compares its stored boards with this count.
  level.receivedServerMapCount = reply->game.front().map_count;
  NetRequestLoadMapData::Request(level.gid, {this, &MapToolTopMenu::RecvReloadCurrentMapData});
}

void MapToolTopMenu::RecvReloadCurrentMapData(const ResPacketLoadMapData* reply) {
  if (!reply || reply->map.empty()) return FailReload("Reload map data error (Network)");
  MapData::UpdateServerMapData(MapData::main->gid, *reply);
  // The level counts as settled only here, once its boards have been written and read back.
  unsettledLevels_.erase(MapData::main->gid);
  Job().End();
  RemoveUnassignedMark();
  MapToolManager::Instance().SetMessageLog("MapData Saved");
}

// ---- A new episode

void MapToolTopMenu::OnPressButtonNewEpisode() {
  Confirm("Really?", "Makes 45Level. Proces ?", {this, &MapToolTopMenu::OnPressNewEpisodeYes});
}

void MapToolTopMenu::OnPressNewEpisodeYes() {
  Job().Begin([](std::string_view why) {
    ShowMapToolAlarm("Error", fmt::format("{}\nThe episode is not complete. Make it again.", why));
  });
  // A repeated attempt starts from the first level again, not from where the last one stopped.
  newEpisodeSubLevelIndex = newEpisodeSubMapIndex = 0;
  SendNewEpisode();
}

// Sends one request per call, and each good reply advances an index and calls it again. All the
// headers go first, then one board for each level, and when both indexes have reached the end the
// job is closed and the data reloaded.
void MapToolTopMenu::SendNewEpisode() {
  if (newEpisodeSubLevelIndex < MapData::LEVEL_NORMAL_COUNT_PER_EPISODE) {
    MapData level;
    level.gid = NewEpisodeLevel(newEpisodeSubLevelIndex);
    level.target = GoalTarget::NotAssign;
    ReqPacketSaveGameData request(level);
    request.type = "IN";
    NetRequestSaveGameData::Request(request, {this, &MapToolTopMenu::WaitNetworkNewEpisode});
  } else if (newEpisodeSubMapIndex < MapData::LEVEL_NORMAL_COUNT_PER_EPISODE) {
    const int gid = NewEpisodeLevel(newEpisodeSubMapIndex);
    const bool isFirstAttempt = unsettledLevels_.insert(gid).second;
    // If the number was already in the set, an earlier attempt may have left a board there, and
    // appending would add a second. That level is cleared first, and its board is sent on the
    // reply.
    if (isFirstAttempt) return SendNewEpisodeMap();
    NetRequestSaveMapData::RequestClearAllMap(ReqPacketClearAllMapData(gid),
                                              {this, &MapToolTopMenu::WaitNetworkNewEpisodeClearMap});
  } else {
    // The set is ordered, so this drops the new episode's levels and any number above them. The
    // bound depends on MaxEpisode and is therefore worked out before the reload.
    unsettledLevels_.erase(unsettledLevels_.lower_bound(NewEpisodeLevel(0)), unsettledLevels_.end());
    Job().End();
    MapToolManager::Instance().ReloadKeepingLevel();
  }
}

void MapToolTopMenu::SendNewEpisodeMap() {
  MapData fresh;
  fresh.MapToolReset();
  NetRequestSaveMapData::Request(
      {NewEpisodeLevel(newEpisodeSubMapIndex), kAppendBoard, GoalTarget::NotAssign, *fresh.CurrentMapBoardData()},
      {this, &MapToolTopMenu::WaitNetworkNewEpisodeSendMap});
}

void MapToolTopMenu::WaitNetworkNewEpisode(const ResPacketSaveGameData* reply) {
  if (!Job().Check(reply != nullptr)) return;
  // Advances only after a good reply, so a failed header ends the chain here.
  ++newEpisodeSubLevelIndex;
  SendNewEpisode();
}

void MapToolTopMenu::WaitNetworkNewEpisodeClearMap(const ResPacketSaveMapData* reply) {
  if (Job().Check(reply != nullptr)) SendNewEpisodeMap();
}

void MapToolTopMenu::WaitNetworkNewEpisodeSendMap(const ResPacketSaveMapData* reply) {
  if (!Job().Check(reply != nullptr)) return;
  ++newEpisodeSubMapIndex;
  SendNewEpisode();
}

}  // namespace Fizzgrove
