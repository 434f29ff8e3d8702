#pragma once

#include <array>
#include "events/season/AbstractServerData.h"

namespace Fizzgrove {

// Party time's options. From an anchor time on, it runs for some hours and pauses for some, for ever.
class ServerDataPartyTime : public AbstractServerData {
 public:
  static constexpr const char* DefaultPartyTimeStartDateTime = "2020.07.31,00:00:00";
  static constexpr const char* PrefabsTimeGauge = "PartyTimeGauge";
  static constexpr int MaxAchievementGoalCount = 3;
  // The level-start buff of each point of the streak: a line bomb, a bomb, a rainbow bomb.
  static constexpr std::array RewardType = {3, 5, 6};

  int PartyTimeMoveDecreaseCount() const { return _partyTimeMoveDecreaseCount; }
  int MaxAvailableAdCountForKeepGoalCount() const { return _maxAvailableAdCountForKeepGoalCount; }
  int LevelFailureCountForFreeGoalAd() const { return _levelFailureCountForFreeGoalAd; }

  EventConstants::eEventKey KEY() const override { return EventConstants::eEventKey::EVENTPARTYTIME; }
  bool IsEventTime() const override;
  bool IsUnLimit() const override { return _partyTimeProgressCoolTime == 0; }
  bool IsSpecialOffer() const override { return false; }
  std::string IconName() const override { return "IconPartyTime"; }
  void SetStartTime() override;
  void SetEndTime() override;
  using AbstractServerData::Parse;
  void Parse(const Options& options) override;

 private:
  double CycleHours() const { return static_cast<double>(_partyTimeProgressTime) + _partyTimeProgressCoolTime; }

  bool _partyTimeOnOff = false;
  int _partyTimeStartLevel = 100;      // The last level without the event.
  int _partyTimeProgressTime = 1;      // Hours.
  int _partyTimeProgressCoolTime = 1;  // Hours.
  int _partyTimeMoveDecreaseCount = 3;
  std::string _partyTimeStartDateTime = DefaultPartyTimeStartDateTime;
  int _levelFailureCountForFreeGoalAd = 1;
  int _maxAvailableAdCountForKeepGoalCount = 5;
};

}  // namespace Fizzgrove
