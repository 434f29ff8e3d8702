#include "app/Assembly.h"

#include "ads/Behaviours.h"
#include "analytics/Behaviours.h"
#include "board/Behaviours.h"
#include "data/Behaviours.h"
#include "events/Behaviours.h"
#include "frame/Behaviours.h"
#include "frame/Prelude.h"
#include "lobby/Behaviours.h"
#include "net/Behaviours.h"
#include "platform/Behaviours.h"
#include "play/Behaviours.h"
#include "shop/Behaviours.h"
#include "tools/Behaviours.h"
#include "ui/Behaviours.h"

namespace Fizzgrove {

void RegisterAllBehaviours() {
  platform::RegisterPlatformBehaviours();
  RegisterFrameBehaviours();
  RegisterDataBehaviours();
  RegisterNetBehaviours();
  RegisterUiBehaviours();
  RegisterBoardBehaviours();
  RegisterPieceBehaviours();
  RegisterPlayBehaviours();
  RegisterHudBehaviours();
  RegisterLobbyBehaviours();
  RegisterEventsBehaviours();
  RegisterShopBehaviours();
  RegisterAdsBehaviours();
  RegisterAnalyticsBehaviours();
  RegisterToolsBehaviours();
}

void StartGame(const std::string& scene) {
  Container::Project().Start();
  Scenes::Load("FirstLoad");
  if (!scene.empty()) Scenes::Load(scene);
}

}  // namespace Fizzgrove
