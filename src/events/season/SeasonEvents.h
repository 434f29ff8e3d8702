#pragma once

#include "data/PlayerDataManager.h"
#include "events/season/CommonServerDataTable.h"
#include "events/state/CommonUserLocalData.h"
#include "net/ServerDataTable.h"

namespace Fizzgrove {

// Short ways to the two halves of a season event. The server data always exists; the player's state is null for
// Christmas, and for all events until the player record has loaded.
namespace SeasonEvents {

inline AbstractServerData& Server(EventConstants::eEventKey key) {
  return *ServerDataTable::Instance().CServerDataTable->GetDataKey(key);
}

template <class Data>
Data& Server() {
  return *ServerDataTable::Instance().CServerDataTable->GetData<Data>();
}

template <class State = AbstractUserEventLocalData>
State* StateOf(EventConstants::eEventKey key) {
  const auto& states = PlayerDataManager::Instance().commonUserLocalData;
  return states ? dynamic_cast<State*>(states->GetDataKey(key)) : nullptr;
}

}  // namespace SeasonEvents

}  // namespace Fizzgrove
