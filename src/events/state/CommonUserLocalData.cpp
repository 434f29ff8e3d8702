/*
 * Creates the three event states, loads them together and passes the tick on to those that are
 * ready.
 */
#include "events/state/CommonUserLocalData.h"

#include "events/state/UserLocalHalloweenTime.h"
#include "events/state/UserLocalPartyTime.h"
#include "events/state/UserLocalSaintTime.h"

namespace Fizzgrove {

CommonUserLocalData::CommonUserLocalData(const ServerDataPartyTime* partyTimeData) {
  listSDatas.push_back(std::make_unique<UserLocalPartyTime>(partyTimeData));
  listSDatas.push_back(std::make_unique<UserLocalHalloweenTime>());
  listSDatas.push_back(std::make_unique<UserLocalSaintTime>());
}

void CommonUserLocalData::LoadData() {
  for (const auto& state : listSDatas) state->Load();
}

void CommonUserLocalData::Tick() {
  for (const auto& state : listSDatas) {
    // The list holds the general state type, so the cast finds those with a countdown; a state
    // without one gives null and is skipped.
    auto* timer = dynamic_cast<ITimeData*>(state.get());
    if (timer && timer->IsReadyTimeTick) timer->Tick();
  }
}

}  // namespace Fizzgrove
