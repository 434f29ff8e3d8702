/*
 * Prepares a level for play and then runs a chain that outlasts the popup. The level comes from
 * OpenFor or from the popup's data, and Start builds the view from it. The play button closes the
 * popup, sets MapData::main and asks for an interstitial; CheckNoAdsPopupBeforePlayLevel may put
 * an offer in between, and PlayLevel loads the scene. Those last two are static because the popup
 * is closed by then. LoadLevel skips the popup and the ad.
 */
#include "play/popups/PopupGameStart.h"

#include "ads/AdNetworkManager.h"
#include "data/PlayerDataManager.h"
#include "events/party/IPartyTimeManager.h"
#include "events/party/PartyTimeGauge.h"
#include "events/trophies/TrophyManager.h"
#include "frame/GameEvents.h"
#include "frame/IGameEventManager.h"
#include "frame/scenes/SceneControlManager.h"
#include "frame/texts/LocalizingStringManager.h"
#include "level/MapData.h"
#include "lobby/icons/IconAdFreePack.h"
#include "play/GameMain.h"
#include "play/hud/HudParts.h"
#include "play/hud/InGameUICollectBlock.h"
#include "play/popups/PopupDataGameStart.h"
#include "shop/INoAdsManager.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace Fizzgrove {
namespace {

constexpr float kGoalScale = 1.2f;

bool InLobby() { return SceneControlManager::Instance().CurrentSceneType == SceneType::Lobby; }

}  // namespace

Ref<PopupGameStart> PopupGameStart::OpenFor(int level, Action<> actionEvent) {
  const auto popup = PopupManager::Instance().Open<PopupGameStart>(
      PopupType::PopupGameStart, {.enableBackCloseButton = false, .actionEvent = std::move(actionEvent)});
  // Open can return nothing, and the caller then gets the empty reference back.
  if (popup) popup->SetPopupLevelStart(level);
  return popup;
}

void PopupGameStart::LoadLevel(int level) {
  PlayerDataManager::Instance().lastPlayedLevel = level;
  MapData::main = std::make_shared<MapData>(level);
  SceneControlManager::Instance().LoadScene(SceneType::Game);
  GameMain::CompleteGameStart();
}

void PopupGameStart::Awake() {
  LevelPopup::Awake();
  OnClick("Play", {this, &PopupGameStart::OnEventButtonGamePlay});
}

void PopupGameStart::OnEnable() {
  object()->SetLocalScale(1);
  LevelPopup::OnEnable();
}

void PopupGameStart::Start() {
  LevelPopup::Start();
  // Data, when present, replaces a level set earlier; the retry button of PopupGameFail sends its
  // level this way. Without either, nStartLevel would still be 0.
  if (const auto* data = DataAs<PopupDataGameStart>()) SetPopupLevelStart(data->Level);
  InIt(nStartLevel, PlayerDataManager::Instance().CurrentLevelNo, _trophyManager->IsTrophyMode(nStartLevel));
}

void PopupGameStart::SetPopupLevelStart(int level) {
  nStartLevel = level;
  ShowLevelNumber(level);
}

void PopupGameStart::InIt(int startLevel, int currentLv, bool isTrophyMode) {
  // Must come before InitGetReward, which reads from TrophyNote's active state whether this is a
  // trophy run.
  InItMode(startLevel, isTrophyMode);
  InitGetReward(startLevel, currentLv);
  InitData(startLevel, isTrophyMode);
  InitializePartyTime();
}

void PopupGameStart::InItMode(int startLevel, bool isTrophyMode) {
  ShowBackground(startLevel, isTrophyMode);
  Require("TrophyNote")->SetActive(isTrophyMode);
  Require<Text>("Play/Label")->SetText(Localized(isTrophyMode ? "popup_gamestart_trophychallenge" : "BUTTON_PLAY"));
}

void PopupGameStart::InitGetReward(int startLevel, int currentLv) {
  Require("RewardProgress")->SetActive(startLevel == currentLv && !Require("TrophyNote")->ActiveSelf());
  if (startLevel == currentLv) ShowRewardBoxProgress(startLevel);
}

void PopupGameStart::InitData(int startLevel, bool isTrophyMode) {
  // Replaces the global map as soon as the popup starts, before play is pressed.
  MapData::main = std::make_shared<MapData>(startLevel, isTrophyMode);
  for (const MapDataCollectBlock& goal : MapData::main->collectBlocks) {
    const Sprite* picture = GoalIconOf(goal);
    // A goal with no picture, or with nothing to collect, gets no widget.
    if (!picture || goal.count <= 0) continue;
    const auto widget = Instantiate<InGameUICollectBlock>("HudGoal", Require("Goals"));
    widget->object()->SetLocalScale(kGoalScale);
    widget->SetData(goal.GetCollectBlockType(), goal.count, picture, false);
  }
}

void PopupGameStart::MovePartyTimeGauge() {
  SlideGaugeIn({this, [this] { _partyGauge->UpdateSlider(_partyTimeManager->GetCurrentGoalCount()); }});
}

void PopupGameStart::OnEventButtonGamePlay() {
  eventClose = {};  // It is the opener's way back to the lobby.
  OnEventClose();
  // A popup opened over the game scene has the old level behind it, which must go first; in the
  // lobby there is none.
  if (!InLobby()) GameMain::main->ClearAwayForNextLevel();
  PlayerDataManager::Instance().lastPlayedLevel = nStartLevel;
  MapData::main = std::make_shared<MapData>(nStartLevel, _trophyManager->IsTrophyMode(nStartLevel));
  Inject<IGameEventManager>()->Fire(LevelStartButtonClickedEvent{nStartLevel});
  AdNetworkManager::Instance().ShowInterstitialAd(AdsEventType::LevelStart, AdAccessedBy::Game_Start,
                                                  &PopupGameStart::CheckNoAdsPopupBeforePlayLevel);
}

void PopupGameStart::CheckNoAdsPopupBeforePlayLevel(bool successAds) {
  const bool offerIsDue = successAds && Inject<INoAdsManager>()->IsFulfilledToShowNoAdsPopup();
  // An offer that opens takes PlayLevel as its callback, so play is not started here as well. If
  // none is due or it fails to open, play starts at once.
  if (!offerIsDue || !IconAdFreePack::OpenOffer(true, &PopupGameStart::PlayLevel)) PlayLevel();
}

void PopupGameStart::PlayLevel() {
  if (InLobby()) {
    SceneControlManager::Instance().LoadScene(SceneType::Game);
  } else {
    // The game scene is already the current one here, so it is loaded afresh for the new map.
    SceneControlManager::Instance().ReloadGameScene();
  }
  GameMain::CompleteGameStart();
}

void PopupGameStart::OnEventClose() {
  CloseCommon();
  LevelPopup::OnEventClose();
  // The coin layer is put back to suit the scene underneath, since the popup can open over either.
  if (InLobby()) {
    UIManager::Instance().SetCoinCurrencyMenuLayer(false);
  } else {
    UIManager::Instance().HideCoinCurrentMenuLayer();
  }
}

}  // namespace Fizzgrove
