#pragma once

#include "events/season/CalendarServerData.h"

namespace Fizzgrove {

// An event with a slot machine.
class SlotServerData : public CalendarServerData {
 public:
  int startLevel = 5;
  int interalLevel = 10;  // Outside the lobby, the machine offers itself at every so many levels.
  int costCoin = 5;

  bool IsEventTime() const override;
};

}  // namespace Fizzgrove
