#include "analytics/AppEventManager.h"
#include "data/PlayerDataManager.h"
#include "frame/device/LocalPush.h"
#include "frame/device/MarketVersionChecker.h"
#include "frame/scenes/SceneControlManager.h"
#include "net/GameDataLoadManager.h"
#include "net/NetRequests.h"
#include "net/ServerDataTable.h"
#include "play/GameMain.h"
#include "play/hud/CPanelGameUI.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace Fizzgrove {
namespace {

constexpr float kStartUpDelaySeconds = 1;

void StartNewSession(TimeSpan away) {
  PlayerDataManager::Instance().IsFirstSession = false;
  AppEventManager::Instance().SendAppEventPlayerSessionStart(static_cast<int>(away.TotalHours()),
                                                             SessionStartedAs::Resumed);
  AppEventManager::Instance().SendAppEventPlayerADSource();
  PlayerDataManager::Instance().SetSessionEndDateTimeString();
}

// A level that has no result yet is never interrupted.
bool MayReloadData() {
  const SceneType scene = SceneControlManager::Instance().CurrentSceneType;
  if (scene == SceneType::Game) return GameMain::main && GameMain::main->isGameResult;
  return scene != SceneType::Title;
}

void OnBackKeyInLevel() {
  if (const auto hud = CPanelGameUI::Instance(); hud && hud->isOpenBoosterItem) {
    hud->isOpenBoosterItem = false;
  } else if (const auto level = GameMain::main; level && !level->isBonusTime && !level->outOfGame) {
    level->OnPressButtonExit();
  }
}

}  // namespace

void UIManager::Start() { StartRoutine(StartUp()); }

Routine UIManager::StartUp() {
  IsInit = true;
  co_await WaitSeconds(kStartUpDelaySeconds);
  LocalPush::Init_Notification();
  LocalPush::DeleteAllNotification();
  UpdateStoreVersionCheck();
}

void UIManager::UpdateStoreVersionCheck() {
  VersionChecker = SceneObject::Create("MarketVersionChecker")->Add<MarketVersionChecker>();
  VersionChecker->Initialize();
}

void UIManager::OnApplicationPause(bool paused) {
  if (!IsInit) return;
  if (paused) {
    OnPause();
  } else if (IsAppPause) {
    OnResume();
  }
}

void UIManager::OnPause() {
  AppEventManager::m_TempBox.remotePushAs = SessionStartedAs::Resumed;
  appPauseLastTime = Clock::UtcNow();
  IsAppPause = true;
  RegisterLocalNotification();
}

// The game schedules none of its own, so this leaves only the clearing.
void UIManager::RegisterLocalNotification() { LocalPush::DeleteAllNotification(); }

void UIManager::OnResume() {
  const TimeSpan away = Clock::UtcNow() - appPauseLastTime;
  PlayerDataManager::Instance().SetSessionStartDateTimeString();
  if (away.TotalMinutes() >= ServerDataTable::Instance().SessionTimeMinute) StartNewSession(away);
  IsAppPause = false;
  NetRequestResume::Request();
  LocalPush::DeleteAllNotification();

  const bool wantsReload = std::exchange(remoteNotificationOpened, false) || away.Days() >= 1;
  if (wantsReload && MayReloadData()) {
    refreshLobby = true;
    GameDataLoadManager::Instance().StartLoadData();
  }
}

void UIManager::OnApplicationQuit() {
  if (!IsAppPause) LocalPush::DeleteAllNotification();
  PlayerDataManager::Instance().SetSessionEndDateTimeString();
  Prefs::Commit();
}

void UIManager::Update() {
  if (Input::Released(Key::Back) && !IsModalLoading) OnBackKey();
}

void UIManager::OnBackKey() {
  if (const Ref<Popup> popup = PopupManager::Instance().CurrentPopup) {
    if (!popup->DisableBackKey) popup->OnEventClose();
    return;
  }
  const SceneControlManager& scenes = SceneControlManager::Instance();
  if (scenes.IsLoadingScene) return;
  if (scenes.CurrentSceneType == SceneType::Lobby) PopupManager::Instance().Open(PopupType::PopupAppQuit);
  if (scenes.CurrentSceneType == SceneType::Game) OnBackKeyInLevel();
}

}  // namespace Fizzgrove
