#pragma once

#include "events/season/EventConstants.h"

namespace Fizzgrove {

// Whatever belongs to one season event: its server data, the player's state in it, or its lobby icon.
class IEventType {
 public:
  virtual ~IEventType() = default;

  virtual EventConstants::eEventKey KEY() const = 0;
};

}  // namespace Fizzgrove
