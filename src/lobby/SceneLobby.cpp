/*
 * Drives the lobby from first load to the press of a start button. Awake gathers the parts and
 * binds the buttons, Start sets up what is needed once, and OnSceneShow repeats its work on each
 * showing. What the last level left in LobbyDataManager decides which level the map opens at and
 * whether the pager jumps to the map, so the failure flag is cleared only after it has been read.
 * Both start handlers put a new MapData in MapData::main before they open the start popup, and
 * give that popup SetGameStart as its callback.
 */
#include "lobby/SceneLobby.h"

#include "ads/AdNetworkManager.h"
#include "analytics/AttributionManager.h"
#include "data/PlayerDataManager.h"
#include "events/collect/BlockCollectGauge.h"
#include "events/controllers/EventLobbyIconController.h"
#include "events/controllers/EventTimeOnController.h"
#include "events/trophies/TrophyManager.h"
#include "frame/GlobalSetting.h"
#include "frame/SoundSFX.h"
#include "frame/scenes/SceneControlManager.h"
#include "level/MapData.h"
#include "lobby/LobbyDataManager.h"
#include "lobby/ScrollManager.h"
#include "lobby/icons/IconPig.h"
#include "lobby/icons/IconTrophy.h"
#include "lobby/widgets/DynamicScrollRect.h"
#include "net/NetRequests.h"
#include "play/hud/HudParts.h"
#include "play/popups/PopupGameStart.h"
#include "shop/coinshop/PopupShopCoin.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace Fizzgrove {
namespace {

constexpr float kIconTickSeconds = 0.1f;
constexpr float kPairedButtonScale = 0.8f;
constexpr float kMapUnitsPerWheelNotch = 30;

}  // namespace

// Both are defined here because the header only declares EventLobbyIconController, and a
// unique_ptr needs the complete type to destroy it.
SceneLobby::SceneLobby() = default;
SceneLobby::~SceneLobby() = default;

Ref<SceneLobby> SceneLobby::Current() { return SceneControlManager::Instance().CurrentScene.As<SceneLobby>(); }

void SceneLobby::Awake() {
  SceneClass::Awake();
  _scrollManager = Require<ScrollManager>("Pager");
  _shopPopup = Require("ShopPanel")->GetInChildren<PopupShopCoin>(true);
  _iconPig = Require<IconPig>("IconPig");
  _iconTrophy = Require<IconTrophy>("IconTrophy");
  _cvsBottom = Require("BottomBar");
  collectGauge_ = object()->GetInChildren<BlockCollectGauge>(true);
  LevelBallScrollRect = Require<ScrollRect>("EpisodeList");
  BaseEpisodeListItem = Require("Episode");
  // Measured once from the template row.
  _episodeItemListYSize = BaseEpisodeListItem->Size().y;
  QVCPBannerListItem = Require("PromotionRow");
  scrollView = Find<DynamicScrollRect>("LevelList");

  OnClick("NormalStart", {this, &SceneLobby::GameStart});
  OnClick("HardStart", {this, &SceneLobby::GameStart});
  OnClick("TrophyStart", {this, &SceneLobby::OnClickTrophyGameStart});
  OnClick("IconSpin", {this, &SceneLobby::OnPressDailySpin});
}

void SceneLobby::Start() {
  // The gauge is optional, unlike the parts fetched with Require.
  if (collectGauge_) collectGauge_->SetCollectEvent();
  LevelBallScrollRect->scrollSensitivity = kMapUnitsPerWheelNotch;
  StartRoutine(CheckLobbyIconTime());
  EventTimeOnController().Refresh();
  SetStartBtnUI(_trophyManager->GetTrophyState() == TrophyManager::TrophyState::Avaliable,
                PlayerDataManager::Instance().CurrentLevelNo);
  if (const Ref<SceneObject> cover = Find("Cover")) {
    // The cover is switched off only when the fade has ended; doing it sooner would cut the fade
    // short.
    Tweens::Fade(cover, 0, 1).OnComplete({cover, [cover] { cover->SetActive(false); }});
  }
}

// Runs from Start on, while the controller is made in OnSceneShow; ticks that come before it
// exists do nothing.
Routine SceneLobby::CheckLobbyIconTime() {
  while (true) {
    if (_eventLobbyIconController) _eventLobbyIconController->Tick();
    co_await WaitSeconds(kIconTickSeconds);
  }
}

// Shows one level button, normal or hard, and the trophy button beside it when trophies are
// available. For a normal level 37 with trophies, NormalStart moves to PlaceBesideTrophy and both
// visible buttons shrink to 0.8; without trophies it stands at PlaceAlone in full size. The lambda
// labels hidden buttons too, which does no harm.
void SceneLobby::SetStartBtnUI(bool trophiesAvailable, int curLv) {
  const auto show = [this](std::string_view name, bool shown, int level) {
    const Ref<SceneObject> button = Require(name);
    button->SetActive(shown);
    button->Require<Text>("Label")->SetText(fmt::format("LEVEL {}", level));
    return button;
  };
  const auto normal = show("NormalStart", !IsHardLevel(curLv), curLv);
  const auto hard = show("HardStart", IsHardLevel(curLv), curLv);
  const auto trophy = show("TrophyStart", trophiesAvailable, _trophyManager->GetMinTrophyStage());
  const auto levelButton = IsHardLevel(curLv) ? hard : normal;
  levelButton->SetLocalPosition(Require(trophiesAvailable ? "PlaceBesideTrophy" : "PlaceAlone")->LocalPosition());
  for (const auto& button : {levelButton, trophy}) button->SetLocalScale(trophiesAvailable ? kPairedButtonScale : 1);
}

Routine SceneLobby::OnSceneShow() {
  PlayerDataManager& player = PlayerDataManager::Instance();
  Application::SetTargetFrameRate(GlobalSetting::FPS);
  UIManager::Instance().SetCoinCurrencyMenuLayer(false);
  Audio::PlayMusic("Lobby");
  LoadLevelBallList();
  // Copied after LoadLevelBallList, so the list is built while the lazy values are still those
  // from before this showing.
  player.LazyCurrentLevelNo = player.CurrentLevelNo;
  player.LazyAllLevelCleared = player.AllLevelCleared;
  co_await NextFrame();

  SetEpisodeElement(FocusLevel());
  // A trophy run that failed or collected nothing returns straight to the map, without a glide.
  if (LobbyDataManager::IsTrophyMode && (player._getCollectCnt == 0 || LobbyDataManager::IsGameFailed)) {
    _scrollManager->OnMovePanelForce(ScrollManager::kMapPanel);
  }
  // Made on the first showing of this scene object and kept for later ones.
  if (!_eventLobbyIconController) {
    _eventLobbyIconController = std::make_unique<EventLobbyIconController>(Require("EventIcons"));
  }
  player.LoadLastDailyBonusDate();
  // Both flags are passed by value here and reset further down. Moving either reset above this
  // call would tell the chain that this is not the first lobby, or that no level was failed.
  popupChain_ = StartRoutine(OnSceneShowPopUp(firstLobby, LobbyDataManager::IsGameFailed));
  AdNetworkManager::Instance().ShowBanner();
  // The gifts from the reply wait until no popup is open, so they do not cover one from the chain.
  NetRequestUserCSReward::Request({this, &SceneLobby::WaitNetworkUserCSReward});
  // The flag is static, so this block runs once in a run of the game, however often the lobby is
  // loaded.
  if (std::exchange(firstLobby, false)) {
    AttributionManager::InitAttribution_Release();
    AttributionManager::AppEventLog(AttributionLogType::SessionStart);
  }
  LobbyDataManager::IsGameFailed = false;
}

// Picks the level that the map opens at: the current level in normal play, the last challenged
// level when its trophy was just won, or else the lowest trophy stage.
int SceneLobby::FocusLevel() const {
  if (!LobbyDataManager::IsTrophyMode) return PlayerDataManager::Instance().CurrentLevelNo;
  return LobbyDataManager::IsAcquireTrophy ? LobbyDataManager::LastTrophyChallengeLv
                                           : _trophyManager->GetMinTrophyStage();
}

void SceneLobby::OnSceneHideEnd() { UIManager::Instance().HideCoinCurrentMenuLayer(); }

// Serves both the normal and the hard button, since only one of them is shown for the current
// level. The trophy manager decides whether the map is built in trophy mode.
void SceneLobby::GameStart() {
  const int level = PlayerDataManager::Instance().CurrentLevelNo;
  SoundSFX::Play(SFXIndex::ButtonClick);
  MapData::main = std::make_shared<MapData>(level, _trophyManager->IsTrophyMode(level));
  PopupGameStart::OpenFor(level, {this, &SceneLobby::SetGameStart});
}

void SceneLobby::OnClickTrophyGameStart() {
  // Tested first, so that no map is built when there is no trophy left to play for.
  if (_trophyManager->IsAllTrophyClear()) {
    PopupManager::Instance().Open(PopupType::PopUpTrophyMaster);
    return;
  }
  const int level = _trophyManager->GetMinTrophyStage();
  SoundSFX::Play(SFXIndex::ButtonClick);
  MapData::main = std::make_shared<MapData>(level, true);
  PopupGameStart::OpenFor(level, {this, &SceneLobby::SetGameStart});
}

void SceneLobby::SetGameStart() { PopupGameStart::LoadLevel(PlayerDataManager::Instance().CurrentLevelNo); }

void SceneLobby::OnPressDailySpin() { PopupManager::Instance().Open(PopupType::PopupEventDailySpinReward); }

void SceneLobby::RefreshIconTrophy() { _iconTrophy->UpdateUI(); }

}  // namespace Fizzgrove
