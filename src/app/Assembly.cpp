/*
 * Brings the game up in two steps: the behaviours of every folder are registered, then the
 * project's services are bound and started and a scene is loaded. Registration has to come first,
 * because the scenes' layouts can only use behaviours that they know.
 */
#include "app/Assembly.h"

#include "ads/Behaviours.h"
#include "analytics/Behaviours.h"
#include "app/ProjectInstaller.h"
#include "board/Behaviours.h"
#include "data/Behaviours.h"
#include "events/Behaviours.h"
#include "frame/Behaviours.h"
#include "frame/GlobalSetting.h"
#include "frame/Prelude.h"
#include "lobby/Behaviours.h"
#include "net/Behaviours.h"
#include "platform/Behaviours.h"
#include "play/Behaviours.h"
#include "shop/Behaviours.h"
#include "tools/Behaviours.h"
#include "tools/scenes/TestBehaviours.h"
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
  RegisterDeveloperSceneBehaviours();
}

void StartGame(const std::string& scene) {
  // First, because the services' own objects go into the scene that was loaded first.
  Scenes::Load("Project");
  ProjectInstaller::InstallBindings(Container::Project());
  // Only after all bindings are in, since starting the container makes the services that are
  // IStartable.
  Container::Project().Start();
  if (scene.empty()) {
    Scenes::Load("FirstLoad");
    return;
  }
  // A developer scene does not pass through FirstLoad, so the config data is loaded here, before
  // ToolHost and the scene itself.
  GlobalSetting::LoadConfigData();
  Scenes::Load("ToolHost");
  Scenes::Load(scene);
}

}  // namespace Fizzgrove
