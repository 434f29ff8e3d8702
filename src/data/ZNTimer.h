#pragma once

#include <cstdint>
#include <string>

#include "frame/SingletonBehaviour.h"

namespace Fizzgrove {

// Countdowns that survive a restart. Nothing ticks: each is an end time in the preferences, compared with the local
// clock when asked. "Spend time" is the whole seconds left, and is negative once the time is past.
class ZNTimer : public SingletonBehaviour<ZNTimer> {
 public:
  std::string DAILY_BONUS;
  int CollectEventCnt = 1;  // the number of the next block-collect window

  // ---- Free-item timers, in two families. Saving extends a timer that still runs.
  std::string GetShopTime(int idx) const;
  std::string GetShopLabTime(int idx) const;
  int GetSpendTime(int idx, bool isOverLab = false) const;
  void SaveSecondTime(int idx, int second, bool isOverlab = false);
  void SaveDayTime(int idx, int day, bool isOverlab = false);
  void ClearShopTimes();

  // ---- The prize shop
  void SavePrizeShopDayTime(int day);
  void SavePrizeShopSecondTime(int second);
  std::string GetPrizeShopTime() const;
  int GetPrizeShopSpendTime() const;
  void minusTimer(int minutes);

  // ---- The sale window
  bool CheckSaleTime() const;
  int GetSpendSaleTime() const;

  // ---- The block-collect event's recurring window
  // Whether it is open. Once a window is over, each call moves on by one window.
  bool CheckBlockCollect();
  void SetStartTime();
  std::string GetStartTime() const;
  void SaveStartTime(const std::string& date);
  int GetSpendBlockTime() const;
  int GetSpendNextBlockTime() const;
  int GetEventTime() const;
  void SaveEventTime();

  // ---- Texts
  // "00:59", "01:02:05", "1D:01:01:01"
  static std::string GetReplaceTime3(std::int64_t second);
  // "1h2m5s", "1h", "2d"
  static std::string GetReplaceTime4(std::int64_t second);
};

}  // namespace Fizzgrove
