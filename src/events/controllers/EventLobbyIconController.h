#pragma once

#include <vector>
#include "events/season/EventConstants.h"
#include "frame/Prelude.h"

namespace Fizzgrove {

class AbstractServerData;
class AbstractUIIcon;
class AbstractUserEventLocalData;

// Keeps an icon in the lobby for each season event that was running when it was made.
class EventLobbyIconController {
 public:
  explicit EventLobbyIconController(Ref<SceneObject> iconArea);

  void Add();
  void Add(EventConstants::eEventKey key);
  // Shows each icon with its countdown, or hides it when its event is over.
  void Tick();
  static void SwitchButtonHandler(EventConstants::eEventKey key);

 private:
  struct LobbyIconItem {
    Ref<AbstractUIIcon> icon;
    const AbstractServerData* serverData;
    const AbstractUserEventLocalData* userData;
  };

  Ref<SceneObject> targetRect;
  std::vector<LobbyIconItem> dictIcon;
};

}  // namespace Fizzgrove
