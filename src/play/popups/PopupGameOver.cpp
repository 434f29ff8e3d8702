/*
 * Brings two paths, coins in OnEventOK and an ad in OnRewardCallback, together in Continue, which
 * hands out the moves and leaves through the base class's OK step. Each path does its own
 * bookkeeping around that call. A purchase short of coins goes to the shop and a cancelled ad is
 * just reported, so neither closes the popup here. Giving up goes through ConfirmLeaving instead.
 */
#include "play/popups/PopupGameOver.h"

#include "ads/AdNetworkManager.h"
#include "analytics/AppEventManager.h"
#include "board/spawn/SpawnStringEffect.h"
#include "data/CurrentLevelCache.h"
#include "data/PlayerDataManager.h"
#include "events/quests/DailyQuestManager.h"
#include "level/MapData.h"
#include "net/ServerDataTable.h"
#include "play/GameMain.h"
#include "play/hud/CPanelGameUI.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace Fizzgrove {
namespace {

// Tied to BoosterType::Move5 and to the "5 Moves" text in ReportMovePack, which have to change
// with it.
constexpr int kMovesForCoins = 5;
constexpr int kMovesForAd = 3;
constexpr int kMovePackItemId = 6;
constexpr std::string_view kAdContinuesKey = "move_reward_count";

// Expects the price to be paid already: with 100 coins left after a price of 900, it reports 1000
// before and 100 after. It runs ahead of Continue, which raises gameContinueCount, so the count it
// reports leaves out this purchase.
void ReportMovePack(int price, int coinsAfter) {
  AppEventManager& reports = AppEventManager::Instance();
  AppEventTempBox& scratch = AppEventManager::m_TempBox;
  const MapData& level = *MapData::main;
  const auto& goalsLeft = GameMain::main->countOfEachTargetCount;
  scratch.isPurchaseInGameOver = true;
  scratch.listUsedBoosterOrder.push_back(BoosterType::Move5);
  reports.SendAppEventMovePackPurchased(BoosterType::Move5, level.gid, price, scratch.gameContinueCount,
                                        coinsAfter + price, coinsAfter, goalsLeft);
  reports.SendAppEventCoinConsumed(price, level.gid, coinsAfter + price, coinsAfter, CoinCategory::Move,
                                   "Move+ Pack : 5 Moves", kMovePackItemId);
  reports.SendAppEventInGameItemUsed(level.gid, price, 0, BoosterType::Move5, level.moveCount,
                                     GameMain::main->moveCount, goalsLeft, scratch.SessionId);
}

}  // namespace

void PopupGameOver::Configure(const Properties& properties) {
  LevelLossPopup::Configure(properties);
  properties.Read("tweenValueInTime", tweenValueInTime);
}

void PopupGameOver::Awake() {
  LevelLossPopup::Awake();
  OnClick("BuyMoves", {this, &PopupGameOver::OnEventOK});
  OnClick("MovesByAd", {this, &PopupGameOver::OnPressAD});
  OnClick("GiveUp", {this, &PopupGameOver::OnEventClose});
}

void PopupGameOver::Start() {
  LevelLossPopup::Start();
  FitToScreen();
  const auto below = static_cast<float>(-150 - Screen::Height() / 2);
  tweeningCompleted = false;
  HoldPresses(Require("MainView"), true);
  // From makes the given height the start of the tween, so the sheet ends where the layout put it.
  // A screen height of 1920 starts it at -1110.
  Tweens::LocalMoveY(Require("MainView"), below, tweenValueInTime)
      .From()
      .SetEase(Ease::OutCubic)
      .OnComplete({this, &PopupGameOver::EndSlideIn});
  UIManager::Instance().SetCoinCurrencyMenuLayer(true);
  Require<Text>("Cost")->SetNumber(ServerDataTable::PRICE_COIN_CONTINUE_GAME);
}

void PopupGameOver::EndSlideIn() {
  tweeningCompleted = true;
  HoldPresses(Require("MainView"), false);
}

// On an upright screen the sheet runs past both edges, and its close button moves in to stay in view.
void PopupGameOver::FitToScreen() {
  const bool landscape = Screen::Width() > Screen::Height();
  const float margin = landscape ? 128 : -40;
  const Ref<SceneObject> sheet = Require("Window");
  // A negative margin widens the sheet: a width of 1080 becomes 1160 upright, while 1920 becomes
  // 1664 in landscape.
  sheet->SetSize({object()->Size().x - 2 * margin, sheet->Size().y});
  Require("Close")->SetAnchoredPosition(landscape ? Vec2(-23, -18) : Vec2(-80, -14));
}

void PopupGameOver::OnEventOK() {
  PlayerDataManager& player = PlayerDataManager::Instance();
  const int price = ServerDataTable::PRICE_COIN_CONTINUE_GAME;
  // A balance equal to the price is enough and ends at 0.
  if (player.Coin < price) {
    // Left in the shared box before the shop opens, to mark that a lack of coins for moves led
    // there.
    AppEventManager::m_TempBox.coinCategory = CoinCategory::Move;
    AppEventManager::m_TempBox.adAccessedBy = AdAccessedBy::Coin_Store_Automatic_Popup;
    return PopupManager::Instance().OpenPopupShopCoin(true);
  }
  player.DecreaseCoin(price);
  ReportMovePack(price, player.Coin);
  ++CurrentLevelCache::CoinMoveCount;
  Continue(kMovesForCoins);
}

void PopupGameOver::OnPressAD() {
  AdNetworkManager::Instance().ShowRewardAd(AdsEventType::LevelFailFreeMove, AdAccessedBy::Game_Continue,
                                            {this, &PopupGameOver::OnRewardCallback});
}

void PopupGameOver::OnRewardCallback(bool isRewarded) {
  if (!isRewarded) return AppEventManager::Instance().SendAppEventRewardAdCanceled(AdAccessedBy::Game_Continue);
  Inject<DailyQuestManager>()->SetQuestProgressValue(DailyQuestType::WatchAdsFailPlusMove, 1);
  GameMain::main->alredyGetMoveByAD = true;
  ++CurrentLevelCache::ADMoveCount;
  Continue(kMovesForAd);
  AppEventManager::Instance().SendAppEventAdCompleteSimple(AdAccessedBy::Game_Continue);
  // The stored count is held to 0 or more, and at INT_MAX it stays there instead of overflowing.
  const int continues = Bounded("preferences", kAdContinuesKey, Prefs::Plain().GetInt(kAdContinuesKey), {0, INT_MAX});
  Prefs::Plain().SetInt(kAdContinuesKey, SaturatingAdd(continues, 1));
}

void PopupGameOver::Continue(int moves) {
  CPanelGameUI::Instance()->ThrowPurchasedItemEffect(SpawnStringEffectType::SuccessBuyMove, moves, true);
  ++AppEventManager::m_TempBox.gameContinueCount;
  UIManager::Instance().HideCoinCurrentMenuLayer();
  UIManager::Instance().HideLoading();
  // Emptied so that the action set for closing can't run when the player goes on.
  eventClose = {};
  LevelLossPopup::OnEventOK();
}

void PopupGameOver::OnEventClose() {
  if (ConfirmLeaving()) LevelLossPopup::OnEventClose();
}

}  // namespace Fizzgrove
