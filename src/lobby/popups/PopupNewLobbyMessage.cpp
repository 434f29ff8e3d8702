/*
 * Marks the lobby in use and, when the other one is picked, saves the choice, reloads the lobby
 * scene and reports the switch.
 */
#include "lobby/popups/PopupNewLobbyMessage.h"

#include "analytics/AppEventManager.h"
#include "data/PlayerDataManager.h"
#include "frame/scenes/SceneControlManager.h"

namespace Fizzgrove {

void PopupNewLobbyMessage::Awake() {
  Popup::Awake();
  OnClick("ClassicLobby", [] { OnClickReStart("a"); });
  OnClick("NewLobby", [] { OnClickReStart("b"); });
  // Every type except "b" counts as the classic lobby.
  Require(PlayerDataManager::Instance().adtest_type == "b" ? "NewLobby/InUse" : "ClassicLobby/InUse")->SetActive(true);
}

void PopupNewLobbyMessage::OnClickReStart(const std::string& lobby) {
  PlayerDataManager& player = PlayerDataManager::Instance();
  // Picking the lobby already in use neither saves, reloads nor reports anything.
  if (lobby == player.adtest_type) return;
  player.adtest_type = lobby;
  player.SaveNewLobby();
  player.SetSwichUICnt();
  SceneControlManager::Instance().ChageLoadScene(SceneType::Lobby);
  AppEventManager::Instance().SendAppEventUIAB(player.GetSwichUICnt(), "UI_Switching_Popup", lobby);
}

}  // namespace Fizzgrove
