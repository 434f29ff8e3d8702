#pragma once

#include "events/season/AbstractServerData.h"
#include "events/season/EventList.h"

namespace Fizzgrove {

// The server data of all season events. The table holder feeds it each time that a table is loaded.
class CommonServerDataTable : public EventList<AbstractServerData> {
 public:
  CommonServerDataTable() { Init(); }

  // Makes the four events, the first time only.
  void Init();
  void LoadTableSpecOption(const AbstractServerData::Options& options);
  // A row's position decides its event, whatever its id: Halloween, Saint Patrick, Christmas.
  void LoadTableSpecSeasonEvent(const std::vector<PacketDataSpecEvent>& rows);
  void LoadTableSpecSeasonEventReward(const std::vector<PacketDataSpecEventReward>& rows);
};

}  // namespace Fizzgrove
