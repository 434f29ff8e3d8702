#pragma once

#include "events/season/AbstractServerData.h"

namespace Fizzgrove {

// An event that comes back on the same days of each year. Its window runs from the start of its first day to the start
// of its end day, in UTC, and cannot cross New Year.
class CalendarServerData : public AbstractServerData {
 public:
  bool IsEventTime() const override;
  bool IsSpecialOffer() const override { return true; }
  void SetStartTime() override;
  void SetEndTime() override;
};

}  // namespace Fizzgrove
