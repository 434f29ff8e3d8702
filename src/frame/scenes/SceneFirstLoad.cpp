/*
 * Registers the first scene, starts the data loads and then waits for the splash before moving on
 * to the lobby. The move is handed over as a callback, so Start itself returns at once.
 */
#include "frame/scenes/SceneFirstLoad.h"

#include "ads/feed/QVCrossPromotion.h"
#include "frame/GlobalSetting.h"
#include "frame/scenes/SceneControlManager.h"
#include "frame/scenes/SplashScreen.h"
#include "net/GameDataLoadManager.h"
#include "ui/UIManager.h"

namespace Fizzgrove {

void SceneFirstLoad::Awake() {
  SceneClass::Awake();
  Application::SetTargetFrameRate(GlobalSetting::FPS);
}

void SceneFirstLoad::Start() {
  Initialize();
  Scenes::FindOfType<SplashScreen>()->WaitForSplashScreenAnimation({this, &SceneFirstLoad::MoveLobbyScene});
}

void SceneFirstLoad::Initialize() {
  GlobalSetting::LoadConfigData();
  SceneControlManager& scenes = SceneControlManager::Instance();
  scenes.CurrentScene = this;
  // LoadSceneAsync checks for FirstLoad to skip the popups and the fade-in, so this must be set
  // before the first change begins.
  scenes.CurrentSceneType = SceneType::FirstLoad;
  QVCrossPromotion::Instance().LoadData();
  UIManager::Instance().HideCoinCurrentMenuLayer();
  GameDataLoadManager::Instance().StartLoadData();
}

void SceneFirstLoad::MoveLobbyScene() { GameDataLoadManager::Instance().MoveToLobbyScene(); }

}  // namespace Fizzgrove
