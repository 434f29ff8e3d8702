#pragma once

#include <map>
#include "frame/Prelude.h"

namespace Fizzgrove {

// Each level holds one trophy, which is won by clearing it again, with fewer moves, once trophy mode has opened. Every
// fifteen trophies earn coins, and the last one makes the player a trophy master.
class TrophyManager {
 public:
  enum class TrophyState {
    Null,
    ContentsBlocked,  // The server has switched trophies off.
    ContentsOn,       // The player has not come far enough.
    Avaliable,
  };

  static constexpr int TrophyAvaliableLv = 101;

  // A trophy was won since the lobby's icon was last pressed.
  bool IsTrophyAcquireNoti = false;

  void LoadTrophyData();

  TrophyState GetTrophyState() const;
  bool IsTrophyMode(int level) const;
  // True when the trophy is new.
  bool ClearTrophyLevel(int level);
  bool IsClearedTrophyLevel(int level) const { return _isGetTrophyDic.contains(level); }
  // Both ends count.
  int GetClearNumberInRange(int startLv, int endLv) const;
  // The lowest cleared level whose trophy is still to win, or else the highest cleared level.
  int GetMinTrophyStage();
  bool IsAllTrophyClear();
  int GetAcquireAbleTrophyNum() const;
  int GetTrophyNumber() const { return _trophyNumber; }
  int TrophyMasterNum() const { return _trophyMasterNum; }

  // ---- Rewards. Reward i is earned with 15 (i + 1) trophies.
  bool IsAcquireTrophyReward(int index) const { return _isGetRewardDic.contains(index); }
  bool IsAbleToAcquireTrophyReward() const;
  int GetRewardCoinNum() const;
  // The section of the reward track to show.
  int GetCaculatedTrophyRewardSection() const;
  // Marks it as taken; the caller grants the coins.
  void AcquireTrophyReward(int index);
  bool GetTrophyIsNoti() const;

  // ---- The introduction, and the popup that opens once a day
  bool TrophyIsOpeningFinished() const { return _trophyIsOpeningEnd; }
  void SetOpeningFinisehd();
  DateTime LastPopUpAppearTime() const { return _lastPopUpAppearTime; }
  void LoadLastPopUpAppearDate();
  void SetPopUpAppeared();

 private:
  int FirstRewardNotTaken() const;

  bool _trophyIsOpeningEnd = false;
  int _trophyNumber = 0;
  int _trophyMasterNum = 0;
  int _minTrophyStage = 1;  // All trophies below it are won.
  std::map<int, int> _isGetTrophyDic, _isGetRewardDic;
  DateTime _lastPopUpAppearTime = Clock::Now();
};

}  // namespace Fizzgrove
