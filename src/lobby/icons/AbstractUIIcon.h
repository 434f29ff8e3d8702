#pragma once

#include <string>

#include "events/season/IEventType.h"
#include "frame/Prelude.h"

namespace Fizzgrove {

// The lobby icon of a season event, as its controller sees it. The button is on the icon's own object.
class AbstractUIIcon : public Behaviour, public IEventType {
 public:
  // The event has an end, so the icon shows the time that remains.
  bool IsTimeEvent = false;

  virtual void SetTimeEvent(bool value) { IsTimeEvent = value; }
  virtual void Init() {}
  virtual void Active(double /*remainTime*/) {}
  virtual void Active(const std::string& /*value*/) {}
  virtual void Active() { object()->SetActive(true); }
  virtual void DeActive() { object()->SetActive(false); }
};

}  // namespace Fizzgrove
