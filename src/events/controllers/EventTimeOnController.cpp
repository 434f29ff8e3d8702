/*
 * Takes the keys in kAllEventKeys one by one: the server data renews its window, the window is
 * copied into the player's timer if the state has one, and the on/off flag is set last.
 */
#include "events/controllers/EventTimeOnController.h"

#include "events/season/SeasonEvents.h"
#include "events/state/ITimeData.h"

namespace Fizzgrove {
namespace {

bool HasTableRow(EventConstants::eEventKey key) {
  return ServerDataTable::Instance().m_dicTableEvent.contains(static_cast<int>(key));
}

void CopyWindow(const AbstractServerData& server, ITimeData& timer) {
  const bool hasRow = HasTableRow(server.KEY());
  // Without a table row, an event of another type than COMMON keeps the times it had, while a
  // COMMON one still gets its window and counts as ready.
  if (server.EventType() != eServerType::COMMON && !hasRow) return;
  timer.SetStartTime(server.StartTime);
  timer.SetEndTime(server.IsUnLimit() ? DateTime::Max() : server.EndTime);
  timer.SetReady(!hasRow || server.HasOpenRow());
}

bool IsRunning(const AbstractServerData& server) {
  // A table row adds conditions to IsEventTime; without one, IsEventTime decides alone.
  if (HasTableRow(server.KEY()) && !(server.HasOpenRow() && Clock::UtcNow() < server.EndTime)) return false;
  return server.IsEventTime();
}

}  // namespace

void EventTimeOnController::Refresh() {
  for (const auto key : kAllEventKeys) {
    AbstractServerData& server = SeasonEvents::Server(key);
    // The window of the last table load may be long past: party time's next cycle has one of its own.
    server.UpdateWindow();
    if (auto* timer = SeasonEvents::StateOf<ITimeData>(key)) CopyWindow(server, *timer);
    if (auto* state = SeasonEvents::StateOf(key)) state->SetEventOn(IsRunning(server));
  }
}

}  // namespace Fizzgrove
