/*
 * Declares the object behind IPartyTimeManager. What belongs to the player is reached through
 * State(), while the conditions for the two ads and the previous count are members that last as
 * long as this object. Each handler registered in Initialize is taken off again in Dispose, so a
 * new event needs a line in both.
 */
#pragma once

#include "events/party/IPartyTimeManager.h"
#include "events/state/UserLocalPartyTime.h"
#include "frame/Prelude.h"

namespace Fizzgrove {

class IGameEventManager;
class ServerDataPartyTime;
struct AdvertisementWatchedEvent;
struct LevelClearEvent;
struct LevelFailEvent;
struct LevelQuitEvent;

// Follows the results of levels and the ads watched. Raising the streak is left to the clear popup, which animates it.
class PartyTimeManager : public Object, public IPartyTimeManager, public IStartable, public IDisposable {
 public:
  void Initialize() override;
  void Dispose() override;

  // Reads a stored flag and compares no times itself.
  bool IsEventOn() override { return State().IsEventOn; }
  bool IsUnlimitedEvent() override;
  bool IsRewardAdForFreeGoalCountAvailable() override;
  bool IsRewardAdForKeepGoalCountAvailable() override;
  // A stored count above the maximum also counts as full.
  bool IsCurrentGoalCountMax() override { return GetCurrentGoalCount() >= GetMaxGoalCount(); }
  int GetCurrentGoalCount() override { return State().AchievementGoalCount; }
  int GetLastGoalCount() override { return _lastGoalCount; }
  int GetLevelStartMoveDecreaseCount() override;
  int GetMaxGoalCount() override;
  int GetRewardType(int goalCount) override;
  int GetAvailableRewardAdCountForKeepGoalCount() override { return State().AvailableAdCountForKeepGoalCount; }
  int GetMaxRewardAdCountForKeepGoalCount() override;
  std::string GetPartyTimeGaugePrefabResource() override;
  void ResetCurrentGoalCount() override;
  void SetCurrentGoalCount(int goalCount) override;
  void ResetConditionForFreeGoalCountAd() override { _levelFailCountForFreeGoalCountAd = 0; }
  // Leaves _lastGoalCount as it is; the cleared flag is enough to withdraw the offer.
  void ResetConditionForKeepGoalCountAd() override { _levelFailedForKeepGoalCountAd = false; }

 private:
  void OnLevelClearEvent(const LevelClearEvent&);
  // Quitting a level costs the streak just as failing it does.
  void OnLevelQuitEvent(const LevelQuitEvent&) { LoseStreak(); }
  void OnLevelFailEvent(const LevelFailEvent&) { LoseStreak(); }
  void OnAdvertisementWatched(const AdvertisementWatchedEvent& ad);
  void LoseStreak();
  UserLocalPartyTime& State();

  Inject<IGameEventManager> _gameEventManager;
  UserLocalPartyTime _ownState;               // Serves until the player record has one.
  int _levelFailCountForFreeGoalCountAd = 0;  // Levels lost in a row with no streak.
  // Set when a loss ends a streak above 0.
  bool _levelFailedForKeepGoalCountAd = false;
  // Taken just before SetCurrentGoalCount or ResetCurrentGoalCount changes the streak: going from
  // 2 to 3 leaves 2 here.
  int _lastGoalCount = 0;
};

}  // namespace Fizzgrove
