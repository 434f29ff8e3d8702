#pragma once

#include <string>
#include "events/season/IEventType.h"

namespace Fizzgrove {

// The player's own state in one season event.
class AbstractUserEventLocalData : public IEventType {
 public:
  bool IsEventOn = false;

  void SetEventOn(bool on) { IsEventOn = on; }
  // Whether the event's special offer may be shown.
  virtual bool IsShopOn() const { return false; }
  virtual void Load() = 0;
  virtual void Clear() = 0;
  virtual std::string GetRemainTimeToString() const = 0;
};

}  // namespace Fizzgrove
