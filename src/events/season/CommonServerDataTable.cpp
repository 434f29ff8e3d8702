/*
 * Creates the season events and hands each loaded table on to them. Options go to every event,
 * while event rows are matched by position and reward rows by the key they carry.
 */
#include "events/season/CommonServerDataTable.h"

#include "events/season/ServerDataChristmas.h"
#include "events/season/ServerDataHalloween.h"
#include "events/season/ServerDataPartyTime.h"
#include "events/season/ServerDataSaint.h"

namespace Fizzgrove {

void CommonServerDataTable::Init() {
  if (!listSDatas.empty()) return;
  listSDatas.push_back(std::make_unique<ServerDataPartyTime>());
  listSDatas.push_back(std::make_unique<ServerDataHalloween>());
  listSDatas.push_back(std::make_unique<ServerDataSaint>());
  listSDatas.push_back(std::make_unique<ServerDataChristmas>());
}

void CommonServerDataTable::LoadTableSpecOption(const AbstractServerData::Options& options) {
  for (const auto& event : listSDatas) event->Parse(options);
}

void CommonServerDataTable::LoadTableSpecSeasonEvent(const std::vector<PacketDataSpecEvent>& rows) {
  for (const auto& event : listSDatas) event->ClearEventItem();
  // Counting starts after party time: the first three rows get keys 1, 2 and 3. A fourth would get
  // key 4, which finds no event, and is skipped.
  int key = static_cast<int>(EventConstants::eEventKey::HALLOWEEN);
  for (const PacketDataSpecEvent& row : rows) {
    if (AbstractServerData* event = GetDataKey(EventConstants::eEventKey{key++})) event->Parse(row);
  }
}

void CommonServerDataTable::LoadTableSpecSeasonEventReward(const std::vector<PacketDataSpecEventReward>& rows) {
  // Parsing appends, so without this a reload would list each reward twice.
  for (const auto& event : listSDatas) event->ClearEventItemReward();
  for (const PacketDataSpecEventReward& row : rows) {
    if (AbstractServerData* event = GetDataKey(EventConstants::eEventKey{row.event_type})) event->Parse(row);
  }
}

}  // namespace Fizzgrove
