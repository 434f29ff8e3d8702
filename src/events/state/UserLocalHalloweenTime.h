/*
 * Ties the shared slot machine state to Halloween by passing the base class its own data name and
 * returning Halloween's key.
 */
#pragma once

#include "events/state/UserLocalSlotTime.h"

namespace Fizzgrove {

class UserLocalHalloweenTime : public UserLocalSlotTime {
 public:
  static constexpr const char* LOCALDATA_HALLOWEENTIME = "halloweenTime";

  UserLocalHalloweenTime() : UserLocalSlotTime(LOCALDATA_HALLOWEENTIME) {}
  EventConstants::eEventKey KEY() const override { return EventConstants::eEventKey::HALLOWEEN; }
};

}  // namespace Fizzgrove
