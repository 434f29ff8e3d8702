/*
 * Gives UserLocalSlotTime the preference key and event key of the SAINTPATRICK event, and takes
 * its behaviour unchanged from that base.
 */
#pragma once

#include "events/state/UserLocalSlotTime.h"

namespace Fizzgrove {

class UserLocalSaintTime : public UserLocalSlotTime {
 public:
  static constexpr const char* LOCALDATA_SAINTTIME = "saintTime";

  UserLocalSaintTime() : UserLocalSlotTime(LOCALDATA_SAINTTIME) {}
  EventConstants::eEventKey KEY() const override { return EventConstants::eEventKey::SAINTPATRICK; }
};

}  // namespace Fizzgrove
