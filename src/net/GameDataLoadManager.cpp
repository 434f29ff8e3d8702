/*
 * Brings the local game tables up to date with the server and tells the player about new levels.
 * StartLoadData asks for the versions, the first answer picks the outdated tables and requests
 * them, and the second installs them, records their versions and refreshes the player data. A
 * routine then waits for the lobby before it opens the popup. waitOpenPopupNewLevel carries the
 * decision from NoticeNewLevels to that routine, while MoveToLobbyScene is a separate step that
 * handles the daily status and the scene change.
 */
#include "net/GameDataLoadManager.h"

#include <algorithm>

#include "analytics/AppEventCommonParameters.h"
#include "analytics/AppEventManager.h"
#include "data/PlayerDataManager.h"
#include "frame/GlobalSetting.h"
#include "frame/Utils.h"
#include "frame/scenes/SceneControlManager.h"
#include "frame/texts/LocalizingStringManager.h"
#include "net/LocalDataManager.h"
#include "net/NetRequests.h"
#include "net/ServerDataTable.h"
#include "platform/analytics/CrashReporting.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace Fizzgrove {
namespace {

using Versions = std::vector<PacketDataTableVersion>;

constexpr const char* kLastLoginKey = "LastLoginTime";
// A player this close to the old level limit is told when it rises.
constexpr int kNearTheEndLevels = 20;

// With no saved record the list is empty, so every table the server names counts as outdated.
ResPacketCheckTableVersion LocalVersions() {
  return LocalDataManager::GetTableVersion().value_or(ResPacketCheckTableVersion());
}

// A matching version is not enough: the table's file must exist too, or the table is fetched
// again. A local version above the server's also counts as current.
bool IsCurrent(const PacketDataTableVersion& server, const Versions& local) {
  const auto known = std::ranges::find(local, server.table_name, &PacketDataTableVersion::table_name);
  return known != local.end() && known->table_version >= server.table_version &&
         LocalDataManager::ExistLocalTableFile(server.table_name);
}

// Only a table whose file has been written may count as current; any other is asked for again.
void RecordVersionsOfStoredTables(const Versions& requested) {
  ResPacketCheckTableVersion local = LocalVersions();
  bool changed = false;
  for (const PacketDataTableVersion& row : requested) {
    if (!ServerDataTable::Instance().WasStored(LocalDataManager::FileNameOf(row.table_name))) continue;
    // Drops the old row first, so that a table keeps a single entry.
    std::erase_if(local.m_DATA_VERSION, [&row](const auto& old) { return old.table_name == row.table_name; });
    local.m_DATA_VERSION.push_back(row);
    changed = true;
  }
  std::ranges::stable_sort(local.m_DATA_VERSION, {}, &PacketDataTableVersion::seq);
  if (changed) LocalDataManager::SaveTableVersion(local);
}

bool IsLobbyShown() {
  const auto& scenes = SceneControlManager::Instance();
  return scenes.CurrentSceneType == SceneType::Lobby && !scenes.IsLoadingScene;
}

void RebuildLobby() {
  PopupManager::Instance().CloseAllPopup();
  SceneControlManager::Instance().RemoveCurrentScene();
  SceneControlManager::Instance().ChageLoadScene(SceneType::Lobby, SceneChangeEffect::None);
}

}  // namespace

void GameDataLoadManager::Configure(const Properties& properties) { properties.Read("allTableReload", allTableReload); }

void GameDataLoadManager::StartLoadData() {
  NetRequestLoadGameTable::RequestCheckTableVersion({this, &GameDataLoadManager::WaitNetworkCheckTableVersion});
}

void GameDataLoadManager::WaitNetworkCheckTableVersion(const ResPacketCheckTableVersion* res) {
  Prefs::Plain().SetInt("LastVer", GlobalSetting::ConfigData.AppVersionNumber);
  if (!res) return;

  const Versions local = LocalVersions().m_DATA_VERSION;
  Versions wanted;
  std::vector<std::string> names;
  for (const PacketDataTableVersion& row : res->m_DATA_VERSION) {
    // Set before the check below can skip the row, so the map version is known even when the map
    // table needs no download.
    if (row.table_name == "map") GlobalSetting::MapVersion = row.table_version;
    if (!allTableReload && IsCurrent(row, local)) continue;
    wanted.push_back(row);
    names.push_back(row.table_name);
  }
  if (wanted.empty()) return;
  // The answer comes later, so the lambda keeps its own copy of the wanted rows. The names go out
  // as one quoted string, such as "map,item".
  NetRequestLoadGameTable::Request(
      {this, [this, wanted](const ResPacketLoadGameTable* tables) { WaitNetworkLoadSpecCommonTable(tables, wanted); }},
      '"' + Strings::Join(names, ",") + '"');
}

void GameDataLoadManager::WaitNetworkLoadSpecCommonTable(const ResPacketLoadGameTable* res, const Versions& versions) {
  auto& tables = ServerDataTable::Instance();
  // Read before the tables are reset and refilled, because NoticeNewLevels needs the old limit to
  // see a rise.
  const int limitBefore = ServerDataTable::MAX_LEVEL;
  try {
    tables.InitTable();
    tables.SetTable(res);
    tables.LoadTableFromLocalFile();
    // Has to follow the loading above, since it asks the table store which files were written.
    RecordVersionsOfStoredTables(versions);
    NoticeNewLevels(limitBefore);
    PlayerDataManager::Instance().InitializePlayerDataWithServerData();
  } catch (const std::exception& error) {
    // A failure is reported and goes no further; the lobby wait below starts regardless.
    platform::CrashReporting().LogException(error);
    Log::Error(error);
  }
  // Ends a wait left from an earlier load, so that two routines don't run side by side.
  lobbyWait_.Stop();
  lobbyWait_ = StartRoutine(WaitLobby());
}

void GameDataLoadManager::NoticeNewLevels(int limitBefore) {
  auto& player = PlayerDataManager::Instance();
  const int limit = ServerDataTable::MAX_LEVEL;
  // A player who had cleared all 100 levels moves on to 101 when the limit becomes 120, and the
  // new progress is saved.
  if (player.AllLevelCleared && player.CurrentLevelNo < limit) {
    player.AllLevelCleared = false;
    ++player.CurrentLevelNo;
    player.SaveCurrentLevel();
    waitOpenPopupNewLevel = true;
  } else {
    // With an old limit of 100, a higher new one is announced to players from level 80 upwards.
    waitOpenPopupNewLevel = limit > limitBefore && player.CurrentLevelNo >= limitBefore - kNearTheEndLevels;
  }
}

Routine GameDataLoadManager::WaitLobby() {
  do {
    co_await WaitUntil(IsLobbyShown);
    // The lobby must still be shown one frame later; if a scene change has begun by then, the wait
    // starts over.
    co_await NextFrame();
  } while (!IsLobbyShown());
  // Reads and clears the flag in one step, so one decision opens at most one popup.
  if (!std::exchange(waitOpenPopupNewLevel, false)) co_return;

  // The rebuild comes before the popup because RebuildLobby closes all popups and would take this
  // one with them.
  if (std::exchange(UIManager::Instance().refreshLobby, false)) {
    RebuildLobby();
    co_await WaitUntil(IsLobbyShown);
  }
  const Action<> onClose{this, &GameDataLoadManager::OnEventCloseNewLevelPopup};
  PopupManager::Instance().OpenCommonPopup(PopupType::PopupCommonInfo, Localized("POPUP_UPDATED_LEVEL_TITLE"),
                                           Localized("POPUP_UPDATED_LEVEL_DESC"),
                                           {.actionCloseEvent = onClose, .actionEvent = onClose});
}

void GameDataLoadManager::OnEventCloseNewLevelPopup() {
  // Rebuilds only if the lobby was loaded with fewer level balls than there are levels now;
  // otherwise it already shows them all.
  if (IsLobbyShown() && LobbyLoadedLevelBallCount < ServerDataTable::MAX_LEVEL) RebuildLobby();
}

void GameDataLoadManager::MoveToLobbyScene() {
  const int lastLogin = Prefs::Plain().GetInt(kLastLoginKey);
  // The login time is stored as Unix seconds and turned into local time, so the day changes at the
  // player's midnight. Without a positive stored time there is no earlier day to compare, and no
  // status is sent.
  if (lastLogin > 0 && AppEventCommonParameters::IsDifferentDay(Clock::ToLocal(DateTime::FromUnixSeconds(lastLogin)))) {
    AppEventManager::Instance().SendAppEventDailyPlayerStatus();
  }
  Prefs::Plain().SetInt(kLastLoginKey, Utils::ConvertToTimestamp(Clock::UtcNow()));
  UIManager::Instance().HideLoading();
  PlayerDataManager::Instance().SetSessionStartDateTimeString();
  SceneControlManager::Instance().LoadScene(SceneType::Lobby);
}

}  // namespace Fizzgrove
