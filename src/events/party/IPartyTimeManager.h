#pragma once

#include <string>

namespace Fizzgrove {

// Party time rewards a streak of wins. While it runs, levels have fewer moves but start with one special for each point
// of the streak, which is called the goal count. A loss ends the streak; ads give a first point or bring it back.
class IPartyTimeManager {
 public:
  virtual ~IPartyTimeManager() = default;

  virtual bool IsEventOn() = 0;
  virtual bool IsUnlimitedEvent() = 0;
  virtual bool IsRewardAdForFreeGoalCountAvailable() = 0;
  virtual bool IsRewardAdForKeepGoalCountAvailable() = 0;
  virtual bool IsCurrentGoalCountMax() = 0;
  virtual int GetCurrentGoalCount() = 0;
  // The goal count before its last change.
  virtual int GetLastGoalCount() = 0;
  virtual int GetLevelStartMoveDecreaseCount() = 0;
  virtual int GetMaxGoalCount() = 0;
  // The level-start buff of that point of the streak, or -1.
  virtual int GetRewardType(int goalCount) = 0;
  virtual int GetAvailableRewardAdCountForKeepGoalCount() = 0;
  virtual int GetMaxRewardAdCountForKeepGoalCount() = 0;
  // The name of the gauge's template, for Instantiate<PartyTimeGauge>.
  virtual std::string GetPartyTimeGaugePrefabResource() = 0;
  virtual void ResetCurrentGoalCount() = 0;
  virtual void SetCurrentGoalCount(int goalCount) = 0;
  virtual void ResetConditionForFreeGoalCountAd() = 0;
  virtual void ResetConditionForKeepGoalCountAd() = 0;
};

}  // namespace Fizzgrove
