/*
 * Decides at each Refresh which season popups join the queue. Each needs a stored state and a
 * running event. Beyond that, party time goes by its alert flag, and a slot machine by where the
 * player is.
 */
#include "events/controllers/EventAlertPopupController.h"

#include "events/season/SeasonEvents.h"
#include "events/season/ServerDataHalloween.h"
#include "events/season/ServerDataSaint.h"
#include "events/state/UserLocalPartyTime.h"
#include "events/state/UserLocalSlotTime.h"
#include "frame/scenes/SceneControlManager.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {
namespace {

void QueuePartyTimeInfo() {
  constexpr auto kKey = EventConstants::eEventKey::EVENTPARTYTIME;
  auto* state = SeasonEvents::StateOf<UserLocalPartyTime>(kKey);
  if (!state || !state->IsViewAlert || !SeasonEvents::Server(kKey).IsEventTime()) return;
  // The alert is noted and saved when the popup is queued, not when the player has seen it.
  state->SetViewAlertTime(Clock::UtcNow());
  state->Save();
  PopupManager::Instance().Add(PopupType::PopupEventPartyTimeInfo);
}

void QueueSlotMachine(const SlotServerData& server, PopupType machine) {
  const auto* state = SeasonEvents::StateOf<UserLocalSlotTime>(server.KEY());
  if (!state || !server.IsEventTime()) return;
  const bool inLobby = SceneControlManager::Instance().CurrentSceneType == SceneType::Lobby;
  // In the lobby a free spin decides, elsewhere the current level: with an interalLevel of 5,
  // level 10 brings up the machine and level 12 does not.
  const bool isDue =
      inLobby ? state->IsFreeSpin : PlayerDataManager::Instance().CurrentLevelNo % server.interalLevel == 0;
  if (isDue) PopupManager::Instance().Add(machine);
}

}  // namespace

void EventAlertPopupController::Refresh() {
  QueuePartyTimeInfo();
  QueueSlotMachine(SeasonEvents::Server<ServerDataHalloween>(), PopupType::PopupSlotGame);
  QueueSlotMachine(SeasonEvents::Server<ServerDataSaint>(), PopupType::PopupSaintPatrick);
}

}  // namespace Fizzgrove
