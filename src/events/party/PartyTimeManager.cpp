/*
 * Keeps the rules of the streak: a loss empties it, an ad can restore it or give a point, and a
 * clear withdraws both ad offers. Level and ad events arrive through the game event manager
 * between Initialize and Dispose. The streak and the ads left are read and written through
 * State(), while the limits come from the server data. The count before a loss stays in
 * _lastGoalCount, which is what the keep-point ad gives back.
 */
#include "events/party/PartyTimeManager.h"

#include "events/season/SeasonEvents.h"
#include "events/season/ServerDataPartyTime.h"
#include "frame/GameEvents.h"
#include "frame/IGameEventManager.h"
#include "frame/resources/ResourcesManager.h"

namespace Fizzgrove {
namespace {

const ServerDataPartyTime& Server() { return SeasonEvents::Server<ServerDataPartyTime>(); }

}  // namespace

void PartyTimeManager::Initialize() {
  _gameEventManager->RegisterEvent(this, &PartyTimeManager::OnLevelClearEvent);
  _gameEventManager->RegisterEvent(this, &PartyTimeManager::OnLevelQuitEvent);
  _gameEventManager->RegisterEvent(this, &PartyTimeManager::OnLevelFailEvent);
  _gameEventManager->RegisterEvent(this, &PartyTimeManager::OnAdvertisementWatched);
}

void PartyTimeManager::Dispose() {
  _gameEventManager->UnregisterEvent(this, &PartyTimeManager::OnLevelClearEvent);
  _gameEventManager->UnregisterEvent(this, &PartyTimeManager::OnLevelQuitEvent);
  _gameEventManager->UnregisterEvent(this, &PartyTimeManager::OnLevelFailEvent);
  _gameEventManager->UnregisterEvent(this, &PartyTimeManager::OnAdvertisementWatched);
}

UserLocalPartyTime& PartyTimeManager::State() {
  // Looked up on each call, so the player record's state takes over as soon as there is one.
  auto* state = SeasonEvents::StateOf<UserLocalPartyTime>(EventConstants::eEventKey::EVENTPARTYTIME);
  return state ? *state : _ownState;
}

bool PartyTimeManager::IsUnlimitedEvent() { return Server().IsUnLimit(); }

bool PartyTimeManager::IsRewardAdForFreeGoalCountAvailable() {
  return _levelFailCountForFreeGoalCountAd >= Server().LevelFailureCountForFreeGoalAd();
}

bool PartyTimeManager::IsRewardAdForKeepGoalCountAvailable() {
  // All four must hold. After a streak of 3 is lost, the last count is 3 and the offer stands; a
  // further loss at 0 makes the last count 0 and ends it, though the flag is still set.
  return _levelFailedForKeepGoalCountAd && _lastGoalCount > 0 && GetCurrentGoalCount() == 0 &&
         GetAvailableRewardAdCountForKeepGoalCount() > 0;
}

int PartyTimeManager::GetLevelStartMoveDecreaseCount() {
  return IsEventOn() ? Server().PartyTimeMoveDecreaseCount() : 0;
}

int PartyTimeManager::GetMaxGoalCount() { return ServerDataPartyTime::MaxAchievementGoalCount; }

int PartyTimeManager::GetRewardType(int goalCount) {
  const auto& buffs = ServerDataPartyTime::RewardType;
  // Point 1 reads buffs[0]. Point 0 and points past the list have no buff.
  return goalCount >= 1 && goalCount <= std::ssize(buffs) ? buffs[goalCount - 1] : -1;
}

int PartyTimeManager::GetMaxRewardAdCountForKeepGoalCount() { return Server().MaxAvailableAdCountForKeepGoalCount(); }

std::string PartyTimeManager::GetPartyTimeGaugePrefabResource() {
  ResourcesManager::Instance().CreatePrefabResource(ServerDataPartyTime::PrefabsTimeGauge, Server().Path());
  return ServerDataPartyTime::PrefabsTimeGauge;
}

void PartyTimeManager::ResetCurrentGoalCount() {
  // Must be read before Clear, or the lost count could not be offered again.
  _lastGoalCount = GetCurrentGoalCount();
  State().Clear();
}

void PartyTimeManager::SetCurrentGoalCount(int goalCount) {
  _lastGoalCount = GetCurrentGoalCount();
  State().SetAchievementGoalCount(goalCount);
  State().Save();
}

void PartyTimeManager::OnLevelClearEvent(const LevelClearEvent&) {
  if (!IsEventOn()) return;
  ResetConditionForFreeGoalCountAd();
  ResetConditionForKeepGoalCountAd();
}

void PartyTimeManager::LoseStreak() {
  if (!IsEventOn()) return;
  // A loss counts towards one offer or the other: the free point with no streak, the kept streak
  // otherwise. This has to be tested before the reset below makes the count 0.
  if (GetCurrentGoalCount() == 0) {
    ++_levelFailCountForFreeGoalCountAd;
  } else {
    _levelFailedForKeepGoalCountAd = true;
  }
  ResetCurrentGoalCount();
}

void PartyTimeManager::OnAdvertisementWatched(const AdvertisementWatchedEvent& ad) {
  if (!IsEventOn() || !ad.Success) return;
  UserLocalPartyTime& state = State();
  if (ad.AdsEventType == AdsEventType::PartyTimeKeepPoint) {
    state.SetAvailableAdCountForKeepGoalCount(state.AvailableAdCountForKeepGoalCount - 1);
    // Swapping in 0 uses up the lost count, so the same streak cannot be given back twice.
    state.SetAchievementGoalCount(std::exchange(_lastGoalCount, 0));
    state.Save();
  } else if (ad.AdsEventType == AdsEventType::PartyTimeFreePoint) {
    // At the maximum the point has no effect.
    state.SetAchievementGoalCount(std::min(state.AchievementGoalCount + 1, GetMaxGoalCount()));
    state.Save();
  }
}

}  // namespace Fizzgrove
