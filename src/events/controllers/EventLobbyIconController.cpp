/*
 * Builds the lobby icons of the season events and keeps their countdowns current. The constructor
 * scans the events once, and Tick only shows, hides and relabels what dictIcon holds, so an event
 * that comes on later needs another Add. The items keep pointers to the server data and the state,
 * which have to outlive them.
 */
#include "events/controllers/EventLobbyIconController.h"

#include <algorithm>
#include "events/season/SeasonEvents.h"
#include "events/slots/PopupDataHalloweenSlot.h"
#include "frame/resources/ResourcesManager.h"
#include "lobby/icons/AbstractUIIcon.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {

using EventKey = EventConstants::eEventKey;

EventLobbyIconController::EventLobbyIconController(Ref<SceneObject> iconArea) : targetRect(iconArea) { Add(); }

void EventLobbyIconController::Add() {
  for (const EventKey key : kAllEventKeys) {
    const auto* state = SeasonEvents::StateOf(key);
    // This scan leaves party time out, so its icon can come only through Add(key).
    if (key != EventKey::EVENTPARTYTIME && state && state->IsEventOn && SeasonEvents::Server(key).IsExistIcon())
      Add(key);
  }
}

void EventLobbyIconController::Add(EventKey key) {
  if (PlayerDataManager::Instance().adtest_type == "a") return;
  // One icon for each key, so adding an event again changes nothing.
  if (std::ranges::any_of(dictIcon, [key](const auto& item) { return item.serverData->KEY() == key; })) return;
  const AbstractServerData& server = SeasonEvents::Server(key);
  const auto* state = SeasonEvents::StateOf(key);
  // The prefab has to be there before Instantiate asks for it by the same name. If that fails, the
  // event goes without an icon.
  if (!state || !ResourcesManager::Instance().CreatePrefabResource(server.IconName(), server.Path())) return;

  const auto icon = Instantiate<AbstractUIIcon>(server.IconName(), targetRect);
  // The handler captures only the key, by value, and so does not depend on this controller.
  icon->Get<Button>()->onClick.Add({icon, [key] { SwitchButtonHandler(key); }});
  // Stays hidden until a Tick shows it.
  icon->DeActive();
  icon->SetTimeEvent(!server.IsUnLimit());
  icon->Init();
  dictIcon.push_back({icon, &server, state});
}

void EventLobbyIconController::Tick() {
  for (const LobbyIconItem& item : dictIcon) {
    // An icon without a time limit is shown whatever IsEventOn says, and without a countdown.
    if (!item.icon->IsTimeEvent) {
      item.icon->Active();
    } else if (item.userData->IsEventOn) {
      item.icon->Active(item.userData->GetRemainTimeToString());
    } else {
      item.icon->DeActive();
    }
  }
}

void EventLobbyIconController::SwitchButtonHandler(EventKey key) {
  PopupManager& popups = PopupManager::Instance();
  switch (key) {
    case EventKey::EVENTPARTYTIME: popups.Open(PopupType::PopupEventPartyTimeInfo); break;
    case EventKey::HALLOWEEN:
      popups.Add(PopupType::PopupSlotGame,
                 {.data = std::make_shared<PopupDataHalloweenSlot>(eHalloweenSlotAccessed::ICON)});
      break;
    case EventKey::SAINTPATRICK: popups.Add(PopupType::PopupSaintPatrick); break;
    // A click on the Christmas icon opens nothing here.
    case EventKey::CHRISTMAS: break;
  }
}

}  // namespace Fizzgrove
