/*
 * Holds the trophies won and the rewards taken, and writes each change to the preferences as it
 * happens. LoadTrophyData has to run first, or later writes would replace the stored marks with
 * nearly empty ones. Wins come in through ClearTrophyLevel. The reward queries work from the
 * trophy count and the first reward not yet taken, and the popup marks a reward after paying it.
 */
#include "events/trophies/TrophyManager.h"

#include <algorithm>
#include "analytics/AppEventManager.h"
#include "data/PlayerDataManager.h"
#include "events/DailyMark.h"
#include "events/trophies/TrophyConstants.h"
#include "lobby/LobbyDataManager.h"
#include "net/NetworkManager.h"
#include "net/ServerDataTable.h"

namespace Fizzgrove {
namespace {

constexpr const char* kOpeningKey = "TrophyOpeningFinished";
constexpr const char* kNumberKey = "TrophyNumber";
constexpr const char* kLevelsKey = "TrophyClearByLevel";
constexpr const char* kRewardsKey = "TrophyGetReward";
constexpr const char* kMasterKey = "TrophyMasterNum";
constexpr const char* kLastPopupKey = "TrophyDailyAppear";

// The presence of a key is the mark, and its value is not read. A missing or unreadable text gives
// an empty map.
std::map<int, int> LoadMarks(const char* key) {
  return Json::Parse<std::map<int, int>>(Prefs::Plain().GetString(key, "{}")).value_or(std::map<int, int>());
}

}  // namespace

void TrophyManager::LoadTrophyData() {
  _trophyIsOpeningEnd = Prefs::Plain().GetBool(kOpeningKey);
  _trophyNumber = Prefs::Plain().GetInt(kNumberKey);
  _isGetTrophyDic = LoadMarks(kLevelsKey);
  _isGetRewardDic = LoadMarks(kRewardsKey);
  _trophyMasterNum = Prefs::Plain().GetInt(kMasterKey);
  LoadLastPopUpAppearDate();
}

TrophyManager::TrophyState TrophyManager::GetTrophyState() const {
  // The server's switch comes before the level. With it on, level 100 still gives ContentsOn and
  // level 101 gives Avaliable.
  if (ServerDataTable::Instance().TROPHY_MODE_ON_OFF == 0) return TrophyState::ContentsBlocked;
  return PlayerDataManager::Instance().CurrentLevelNo >= TrophyAvaliableLv ? TrophyState::Avaliable
                                                                           : TrophyState::ContentsOn;
}

// It goes by the progress before the last win, so that a level's first clear is not taken for a trophy's.
bool TrophyManager::IsTrophyMode(int level) const {
  const PlayerDataManager& player = PlayerDataManager::Instance();
  return player.LazyAllLevelCleared ||
         (GetTrophyState() == TrophyState::Avaliable && level < player.LazyCurrentLevelNo);
}

bool TrophyManager::ClearTrophyLevel(int level) {
  // A level won before is already in the map, so a repeat changes neither the count nor the master
  // number.
  if (!_isGetTrophyDic.emplace(level, 1).second) return false;
  Prefs::Plain().SetInt(kNumberKey, ++_trophyNumber);
  Prefs::Plain().SetString(kLevelsKey, Json::Write(_isGetTrophyDic));
  // This must follow the insertion, as the check looks for the trophy just won.
  if (IsAllTrophyClear()) {
    LobbyDataManager::IsAllAcquireTrophy = true;
    Prefs::Plain().SetInt(kMasterKey, ++_trophyMasterNum);
    AppEventManager::Instance().SendAppEventTrophyMasterComplete(_trophyMasterNum);
  }
  return true;
}

int TrophyManager::GetClearNumberInRange(int startLv, int endLv) const {
  return static_cast<int>(std::ranges::count_if(
      _isGetTrophyDic, [=](const auto& won) { return startLv <= won.first && won.first <= endLv; }));
}

int TrophyManager::GetMinTrophyStage() {
  const PlayerDataManager& player = PlayerDataManager::Instance();
  // At level 120 the last cleared one is 119, but once all are cleared the current level is itself
  // cleared. The walk goes on from the stage kept from the last call, which works because wins are
  // added and not removed.
  const int lastCleared = player.AllLevelCleared ? player.CurrentLevelNo : player.CurrentLevelNo - 1;
  while (_minTrophyStage < lastCleared && IsClearedTrophyLevel(_minTrophyStage)) ++_minTrophyStage;
  return _minTrophyStage;
}

bool TrophyManager::IsAllTrophyClear() {
  // The walk stops at the last cleared level even if its trophy is won, so reaching MAX_LEVEL is
  // not enough and its own trophy is tested too.
  return GetMinTrophyStage() == ServerDataTable::MAX_LEVEL && IsClearedTrophyLevel(ServerDataTable::MAX_LEVEL);
}

int TrophyManager::GetAcquireAbleTrophyNum() const {
  return ServerDataTable::MAX_LEVEL - static_cast<int>(_isGetTrophyDic.size());
}

int TrophyManager::FirstRewardNotTaken() const {
  // With rewards 0 and 2 taken the result is 1.
  int index = 0;
  while (IsAcquireTrophyReward(index)) ++index;
  return index;
}

bool TrophyManager::IsAbleToAcquireTrophyReward() const {
  // Rewards are earned in order, so if the first one left is out of reach, those after it are too.
  // With 44 trophies two are earned, and once 0 and 1 are taken 2 < 2 fails.
  return FirstRewardNotTaken() < _trophyNumber / TrophyConstants::RewardPerTrophy;
}

int TrophyManager::GetRewardCoinNum() const { return ServerDataTable::Instance().TROPHY_MODE_REWARD_COIN_AMOUNT; }

int TrophyManager::GetCaculatedTrophyRewardSection() const {
  // Trophies alone do not turn the track. With 47 of them and reward 2 still open it stays on
  // section 0, and it moves to 1 when that reward is taken.
  return std::min(FirstRewardNotTaken() / TrophyConstants::RewardSectionNum,
                  _trophyNumber / TrophyConstants::TrophiesPerSection);
}

void TrophyManager::AcquireTrophyReward(int index) {
  _isGetRewardDic[index] = 1;
  Prefs::Plain().SetString(kRewardsKey, Json::Write(_isGetRewardDic));
}

bool TrophyManager::GetTrophyIsNoti() const {
  return GetTrophyState() == TrophyState::Avaliable && (IsAbleToAcquireTrophyReward() || IsTrophyAcquireNoti);
}

void TrophyManager::SetOpeningFinisehd() {
  _trophyIsOpeningEnd = true;
  Prefs::Plain().SetBool(kOpeningKey, true);
}

void TrophyManager::LoadLastPopUpAppearDate() { _lastPopUpAppearTime = DailyMark::Load(kLastPopupKey); }

void TrophyManager::SetPopUpAppeared() {
  _lastPopUpAppearTime = DailyMark::SetToNow(kLastPopupKey);
  NetworkManager::Instance().SyncUserDataToServer();
}

}  // namespace Fizzgrove
