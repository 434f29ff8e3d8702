#pragma once

#include "events/state/AbstractUserEventLocalData.h"
#include "events/state/ITimeData.h"

namespace Fizzgrove {

class ServerDataPartyTime;

// The player's state in party time: the streak, when the event was last explained, and how many lost streaks can still
// be won back with an ad today. All times are UTC.
class UserLocalPartyTime : public AbstractUserEventLocalData, public ITimeData {
 public:
  static constexpr const char* LOCALDATA_PARTYTIME = "partyTime";
  static constexpr const char* KeepGoalCountKey = "partyTime_keepGoalCount";
  static constexpr const char* LastDataResetTimeKey = "partyTime_lastDataResetTime";

  bool IsViewAlert = false;  // The information popup is due.
  DateTime ViewAlertTime;
  int AchievementGoalCount = 0;
  DateTime LastDataResetTime;
  int AvailableAdCountForKeepGoalCount = 0;

  explicit UserLocalPartyTime(const ServerDataPartyTime* serverData = nullptr);

  EventConstants::eEventKey KEY() const override { return EventConstants::eEventKey::EVENTPARTYTIME; }
  void Load() override;
  // Ends the streak, and saves.
  void Clear() override;
  void Tick() override;
  std::string GetRemainTimeToString() const override { return RemainTimeText(); }

  void Save();
  // These three do not save.
  void SetViewAlertTime(DateTime time);
  void SetAchievementGoalCount(int count) { AchievementGoalCount = count; }
  void SetAvailableAdCountForKeepGoalCount(int count) { AvailableAdCountForKeepGoalCount = count; }
  void ResetAvailableAdCountForKeepGoalCount();

 private:
  bool IsRefillDue() const;
  void LoadAdAllowance();
  void SaveAdAllowance() const;

  int _maxAvailableAdCountForKeepGoalCount;
};

}  // namespace Fizzgrove
