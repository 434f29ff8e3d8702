#pragma once

#include <vector>

#include "frame/SingletonBehaviour.h"
#include "net/TableRows.h"

namespace Fizzgrove {

struct ResPacketCheckTableVersion;
struct ResPacketLoadGameTable;

// Brings the local tables up to date: it asks the server for its versions, then for the tables that are newer or
// missing here. Nothing waits for it, and it ends silently when a step fails. It also tells the player of new levels,
// and leads from the splash to the lobby.
class GameDataLoadManager : public SingletonBehaviour<GameDataLoadManager> {
 public:
  bool waitOpenPopupNewLevel = false;
  int LobbyLoadedLevelBallCount = 0;  // the level limit with which the lobby last built its map
  bool allTableReload = false;

  void Configure(const Properties& properties) override;

  void StartLoadData();
  void MoveToLobbyScene();
  void OnEventCloseNewLevelPopup();

 private:
  void WaitNetworkCheckTableVersion(const ResPacketCheckTableVersion* res);
  void WaitNetworkLoadSpecCommonTable(const ResPacketLoadGameTable* res,
                                      const std::vector<PacketDataTableVersion>& versions);
  void NoticeNewLevels(int limitBefore);
  Routine WaitLobby();

  RoutineHandle lobbyWait_;
};

}  // namespace Fizzgrove
