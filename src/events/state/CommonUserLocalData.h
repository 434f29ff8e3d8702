#pragma once

#include "events/season/EventList.h"
#include "events/state/AbstractUserEventLocalData.h"

namespace Fizzgrove {

class ServerDataPartyTime;

// The player's states in party time, Halloween and Saint Patrick; Christmas has none. The player record owns it.
class CommonUserLocalData : public EventList<AbstractUserEventLocalData> {
 public:
  explicit CommonUserLocalData(const ServerDataPartyTime* partyTimeData);

  void LoadData();
  void Tick();
};

}  // namespace Fizzgrove
