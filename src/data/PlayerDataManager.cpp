// Loading the record, and the level progress.

#include "data/PlayerDataManager.h"

#include <algorithm>

#include "analytics/AppEventManager.h"
#include "analytics/ZNBIUser.h"
#include "events/quests/DailyQuestManager.h"
#include "events/season/CommonServerDataTable.h"
#include "events/season/ServerDataPartyTime.h"
#include "events/state/CommonUserLocalData.h"
#include "events/trophies/TrophyManager.h"
#include "frame/Utils.h"
#include "frame/scenes/SceneControlManager.h"
#include "lobby/LobbyDataManager.h"
#include "net/ServerDataTable.h"

namespace Fizzgrove {
namespace {

// These strings name values already lying in players' preferences, so renaming one makes the
// stored value unreachable and the player falls back to the default. KEY_LEVEL also names the
// level field in the backup JSON.
constexpr const char* KEY_LEVEL = "LocalGid";
constexpr const char* KEY_HEADER_ALL_CLEAR_LEVEL_TAG = "AllClearedLevel";
constexpr const char* KEY_HEADER_LEVEL_SCORE = "LvS";
constexpr const char* KEY_HEADER_LEVEL_STAR = "LvP";
constexpr const char* kFirstLaunchKey = "FirstGameLaunchTick_2";
constexpr const char* kFirstPlayKey = "FirstPlay";

constexpr float kTickSeconds = 0.1f;
constexpr int kBonusLevelInterval = 10;
constexpr int kMostStars = 3;
// The step reported is the level's place in this list plus one: winning level 1 gives step 1,
// level 5 step 3 and level 23 step 12. Step 0 is sent by Start. Putting a level in the middle
// would renumber the steps after it.
constexpr std::array kProgressReportLevels = {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23};

// Stored as a JSON array that begins with level 1. An unreadable one counts as empty.
std::map<int, int> LoadPerLevel(const char* key) {
  std::map<int, int> byLevel;
  const auto values = Json::Parse<std::vector<int>>(Prefs::Protected().GetString(key, "[0]"));
  int level = 0;
  // The level is raised before it is used, so the first element lands on level 1: [500,300]
  // becomes 500 for level 1 and 300 for level 2.
  for (const int value : values.value_or(std::vector<int>())) byLevel[++level] = value;
  return byLevel;
}

// Writes a list without gaps, because on reading back the place alone tells the level. With a
// levelCount of 3 and entries for levels 1 and 3, a 0 is written for level 2. Entries above
// levelCount are left out.
void SavePerLevel(const char* key, const std::map<int, int>& byLevel, int levelCount) {
  std::vector<int> values;
  for (int level = 1; level <= levelCount; ++level) values.push_back(byLevel.contains(level) ? byLevel.at(level) : 0);
  Prefs::Protected().SetString(key, Json::Write(values));
}

}  // namespace

// The order of the loads matters. LoadLastLoginDateTime sets IsFirstAppInstall, which LoadUserType
// reads, and the timed records get their Init before the routine that ticks them is started.
void PlayerDataManager::Start() {
  // Only the first launch uses the default, the present time. Writing it back fixes it, so later
  // launches read the same tick again.
  firstGameLaunchTick = Prefs::Plain().GetInt(kFirstLaunchKey, Utils::ConvertToTimestamp(Clock::Now()));
  Prefs::Plain().SetInt(kFirstLaunchKey, firstGameLaunchTick);
  LoadLastLoginDateTime();
  LoadUserType();
  ZNBIUser::Init();

  LoadCoinsAndBoosters();
  // A missing key reads as 1, which marks the first start. The 0 stored next makes later starts
  // read false, while the field stays true for the rest of this run.
  IsFirstPlayer = Prefs::Plain().GetInt(kFirstPlayKey, 1) == 1;
  if (IsFirstPlayer) Prefs::Plain().SetInt(kFirstPlayKey, 0);
  LoadPayInfo();
  LoadLoginTime();
  LoadLevelProgress();
  LoadCounters();
  SetTimeObjects();
  SetOfferDataInit();
  LoadFirstInstallDate();
  _trophyManager->LoadTrophyData();
  _dailyQuestManager->LoadDailyQuestData();
  ZNBIUser::ReportProgress(0);
  LoadSoundSwitches();

  auto& tables = ServerDataTable::Instance();
  if (SceneControlManager::Instance().CurrentSceneType != SceneType::MapTool) tables.LoadTableFromLocalFile();
  StartRoutine(TickTimedRecords());
  LoadCountryCode();
  commonUserLocalData = std::make_shared<CommonUserLocalData>(tables.CServerDataTable->GetData<ServerDataPartyTime>());
  commonUserLocalData->LoadData();
  // Set once the loads above have run. The country look-up may still be waiting for its answer, so
  // countryCode can be empty although IsLoaded is true.
  loaded_ = true;
  AppEventManager::Instance().Initialize();
}

TrophyManager& PlayerDataManager::TrophyManager() const { return *_trophyManager; }
DailyQuestManager& PlayerDataManager::DailyQuestManager() const { return *_dailyQuestManager; }

void PlayerDataManager::SetTimeObjects() {
  for (const auto& record : listTimes) record->Init();
}

Routine PlayerDataManager::TickTimedRecords() {
  while (true) {
    for (const auto& record : listTimes) record->Tick();
    // Start launches this routine before it creates the object, so a pass may find the pointer
    // null.
    if (commonUserLocalData) commonUserLocalData->Tick();
    co_await WaitSeconds(kTickSeconds);
  }
}

void PlayerDataManager::InitializePlayerDataWithServerData() {
  // Before Start has created the object there is nothing to refresh, and Start itself loads it
  // right after creating it.
  if (commonUserLocalData) commonUserLocalData->LoadData();
}

void PlayerDataManager::LoadLevelProgress() {
  const PrefSpace& prefs = Prefs::Protected();
  // Saving the scores writes one for every level passed.
  LazyCurrentLevelNo = CurrentLevelNo = Bounded("preferences", KEY_LEVEL, prefs.GetInt(KEY_LEVEL, 1), {1, kMostLevels});
  // Both Lazy fields begin equal to the present state, so until a win is recorded a comparison
  // shows no change.
  LazyAllLevelCleared = AllLevelCleared = prefs.GetBool(KEY_HEADER_ALL_CLEAR_LEVEL_TAG);
  dicPlayedLevelScore = LoadPerLevel(KEY_HEADER_LEVEL_SCORE);
  dicPlayedLevelStarPoint = LoadPerLevel(KEY_HEADER_LEVEL_STAR);
  lastLevelStreakFailCount = prefs.GetInt("lastLevelStreakFailCount");
  lastLevelStreakClearCount = prefs.GetInt("lastLevelStreakClearCount");
}

// The Lazy copies must be taken before AdvanceFrontier, or the state before the win is lost.
// Winning level 12 at frontier 12 leaves LazyCurrentLevelNo at 12 and CurrentLevelNo at 13.
// Replaying level 5 leaves both at 12 and isNewStageClear false, yet still counts for trophies and
// quests.
void PlayerDataManager::UpdateLevelScore(int gid, int /*score*/, int starPoint) {
  isNewStageClear = false;
  ReportWinToTrophiesAndQuests(gid, starPoint);
  LazyCurrentLevelNo = CurrentLevelNo;
  LazyAllLevelCleared = AllLevelCleared;
  if (gid == CurrentLevelNo) AdvanceFrontier();
  SaveLocalScoreAndStarPoint();
}

void PlayerDataManager::ReportWinToTrophiesAndQuests(int gid, int starPoint) {
  // ClearTrophyLevel is called only in trophy mode, because && stops at the first false. The
  // result is copied out even when false, so that a trophy from an earlier win does not linger in
  // the flags.
  IsAcquireTrophy = _trophyManager->IsTrophyMode(gid) && _trophyManager->ClearTrophyLevel(gid);
  LobbyDataManager::IsAcquireTrophy = IsAcquireTrophy;
  _trophyManager->IsTrophyAcquireNoti = IsAcquireTrophy;

  _dailyQuestManager->SetQuestProgressValue(DailyQuestType::CollectStar, starPoint);
  _dailyQuestManager->SetQuestProgressValue(DailyQuestType::ClearLevel, 1);
  if (starPoint >= kMostStars) _dailyQuestManager->SetQuestProgressValue(DailyQuestType::ClearLevel3Star, 1);
  if (IsAcquireTrophy) _dailyQuestManager->SetQuestProgressValue(DailyQuestType::CollectTrophy, 1);
}

// The frontier stops at the level limit, but never moves back when the limit has been lowered. A limit that has
// risen without a sync, as with a new version played offline, is noticed here.
void PlayerDataManager::AdvanceFrontier() {
  // Kept apart because CurrentLevelNo may be raised below, while the progress report needs the
  // level that was won.
  const int wonLevel = CurrentLevelNo;
  // Tested before AllLevelCleared is worked out anew, so winning the last level again after
  // everything was cleared does not count as another bonus level.
  if (!AllLevelCleared && wonLevel % kBonusLevelInterval == 0) isBonusLevelClear = true;
  isNewStageClear = true;
  // With the frontier at 100 and a limit raised from 100 to 120, winning level 100 again turns the
  // flag to false and unlocks 101. With the limit lowered to 80, the flag is true and the frontier
  // stays at 100.
  AllLevelCleared = wonLevel >= ServerDataTable::MAX_LEVEL;
  if (!AllLevelCleared) ++CurrentLevelNo;
  if (const auto step = std::ranges::find(kProgressReportLevels, wonLevel); step != kProgressReportLevels.end()) {
    ZNBIUser::ReportProgress(static_cast<int>(step - kProgressReportLevels.begin()) + 1);
  }
}

void PlayerDataManager::SaveLocalScoreAndStarPoint() {
  if (CurrentLevelNo == 0) return;
  SavePerLevel(KEY_HEADER_LEVEL_SCORE, dicPlayedLevelScore, CurrentLevelNo - 1);
  SavePerLevel(KEY_HEADER_LEVEL_STAR, dicPlayedLevelStarPoint, CurrentLevelNo - 1);
  SaveCurrentLevel();
}

void PlayerDataManager::SaveCurrentLevel() {
  Prefs::Protected().SetInt(KEY_LEVEL, CurrentLevelNo);
  Prefs::Protected().SetBool(KEY_HEADER_ALL_CLEAR_LEVEL_TAG, AllLevelCleared);
}

std::string PlayerDataManager::GetJsonSaveDataForBackup() const {
  // Describe supplies the field names for the JSON. Boosters are named by number, Booster_0,
  // Booster_1 and so on, the same names their counts have in the preferences.
  struct Backup {
    std::string device;
    int level;
    PerBooster<int> boosters;

    void Describe(JsonFields& field) {
      field("Device", device)(KEY_LEVEL, level);
      for (size_t type = 0; type < boosters.size(); ++type) field("Booster_" + std::to_string(type), boosters[type]);
    }
  };
  return Json::Write(Backup{Prefs::Plain().GetString("Device"), CurrentLevelNo, BoosterCount});
}

}  // namespace Fizzgrove
