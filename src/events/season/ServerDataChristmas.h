/*
 * Christmas adds only a key and an icon to the yearly window, and keeps PopupNone as its special
 * popup.
 */
#pragma once

#include "events/season/CalendarServerData.h"

namespace Fizzgrove {

class ServerDataChristmas : public CalendarServerData {
 public:
  EventConstants::eEventKey KEY() const override { return EventConstants::eEventKey::CHRISTMAS; }
  std::string IconName() const override { return "IconChristmas"; }
};

}  // namespace Fizzgrove
