#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

class IChristmasEventManager;

enum class SeasonSpinEvent { None, BlackFriday, Christmas, Valentine, Max };

// The calendar of the discount wheels: which season is on, and which levels end with a spin.
class SeasonSpinEventData {
 public:
  SeasonSpinEvent GetCurrentEvent() const;
  // In local time. The end lies outside the period.
  DateTime GetPeriodStartDateTime(SeasonSpinEvent event) const;
  DateTime GetPeriodEndDateTime(SeasonSpinEvent event) const;
  // Levels 5, 15, 25 and so on, unless the player is past them.
  static bool IsRewardableLevel(int level, int currentUserLevel);

 private:
  bool IsInPeriod(SeasonSpinEvent event) const;

  Inject<IChristmasEventManager> _christmasEventManager;
};

}  // namespace Fizzgrove
