/*
 * Takes the player out of a level, to the lobby or, after a test play, to the map editor. The exit
 * button opens a popup whose action runs OnEventExit and then ForceQuitProgress, which stops play,
 * removes the board and reports the defeat. From there control passes through callbacks: the
 * interstitial ad, CheckNoAdsPopupBeforeQuitGame, perhaps a no-ads offer, then QuitGame and
 * GotoGameToLobby.
 */
#include "ads/AdNetworkManager.h"
#include "analytics/AppEventManager.h"
#include "board/BoardManager.h"
#include "data/PlayerDataManager.h"
#include "frame/GameEvents.h"
#include "frame/IGameEventManager.h"
#include "frame/SoundSFX.h"
#include "frame/scenes/SceneControlManager.h"
#include "level/EditorHooks.h"
#include "level/MapData.h"
#include "lobby/LobbyDataManager.h"
#include "play/GameMain.h"
#include "play/popups/PopupGameFail.h"
#include "shop/INoAdsManager.h"
#include "shop/noads/PopupDataNoAds.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace Fizzgrove {

namespace {

constexpr int kEditorWidth = 1280, kEditorHeight = 720;
constexpr int kReportedAsYes = -1;

}  // namespace

void GameMain::OnPressButtonExit() {
  // A level that is won but not yet recorded must not be given up.
  if (isBonusTime || outOfGame) return;
  SoundSFX::Play(SFXIndex::ButtonClick);
  PopupManager& popups = PopupManager::Instance();
  if (popups.CurrentPopup) popups.Close();
  popups.Open(PopupType::PopupGameQuit, {.actionEvent = {this, &GameMain::OnEventExit}});
}

void GameMain::OnEventExit() {
  isGameEnd = true;
  BoardManager::main->RemoveTutorialOutlineEffect();
  // The flag is -1 for a quit and 0 for an ordinary loss, which AppEventGameFail writes.
  AppEventManager::m_TempBox.didPlayerQuit = kReportedAsYes;
  PlayerDataManager::Instance()._getCollectCnt = 0;
  ForceQuitProgress();
}

void GameMain::ForceQuitProgress() {
  gameEventManager_->Fire(LevelQuitEvent{MapData::main->gid});
  PopupGameFail::RememberLevelInPlay();
  isPlaying = false;
  isGameResult = outOfGame = true;
  UIManager::Instance().CancelBooster();
  PopupManager::Instance().CloseAllPopup();
  // Routines are stopped before the board is removed, so that none of them runs on without it.
  LevelRoutines::KillAll();
  StopAllRoutines();
  BoardManager::main->RemoveBoard();

  SendLevelEndLog(false);
  if (IsTestPlay()) return BackToMapTool();
  ReportDefeat(GameFailResultReason::UserManualQuitButton);
  AdNetworkManager::Instance().ShowInterstitialAd(AdsEventType::LevelQuit, AdAccessedBy::Game_Exit,
                                                  {this, &GameMain::CheckNoAdsPopupBeforeQuitGame});
}

// Every path must lead to closeCallback, or the player would stay in a stopped level: at once when
// no offer is due, otherwise when the offer closes. The hidden offer needs both conditions to
// hold.
void GameMain::CheckNoAdsPopup(bool successAds, Action<> closeCallback) {
  if (!successAds || !noAdsManager_->IsFulfilledToShowNoAdsPopup()) return closeCallback();
  const PopupType offer =
      noAdsManager_->IsFulfilledToShowHiddenNoAdsPopup() ? PopupType::PopupHiddenNoAdsPack : PopupType::PopupNoAds;
  PopupManager::Instance().Open(offer,
                                {.actionCloseEvent = closeCallback, .data = std::make_shared<PopupDataNoAds>(true)});
}

void GameMain::CheckNoAdsPopupBeforeQuitGame(bool successAds) {
  CheckNoAdsPopup(successAds, {this, &GameMain::QuitGame});
}

void GameMain::QuitGame() {
  if (!IsTestPlay()) GotoGameToLobby(false);
}

void GameMain::GotoGameToLobby(bool isWin) {
  // Set before the scene loads, so that it is in place for the lobby. QuitGame passes false, so a
  // quit counts as a failure.
  LobbyDataManager::IsGameFailed = !isWin;
  SceneControlManager::Instance().LoadScene(SceneType::Lobby);
  AppEventManager::Instance().SendAppEventTimeSpent(SceneType::Game, MapData::main->gid);
}

void GameMain::BackToMapTool() {
  // The editor restores the level model, so nothing may play on while the scene fades.
  isPlaying = false;
  isGameResult = outOfGame = true;
  // ForceQuitProgress has already removed the board when it comes here, so RemoveBoard must bear a
  // second call.
  BoardManager::main->RemoveBoard();
  StopAllRoutines();
  Screen::SetResolution(kEditorWidth, kEditorHeight);
  SceneControlManager::Instance().LoadScene(SceneType::MapTool);
  EditorHooks::Instance().EndTestGamePlay();
}

}  // namespace Fizzgrove
