/*
 * Runs the daily wheel, from choosing the kind of spin to handing over the prize. While the
 * buttons are enabled, each frame works out the next kind and redraws the button, timer and prizes
 * to match. A press starts Spin at once for a free or paid spin, and through OnAdClosed for an ad.
 * Spin fixes the kind, draws the slice, turns the wheel, and then grants the prize and records
 * what was used up.
 */
#include "events/wheels/PopupDailySpinReward.h"

#include "ads/AdNetworkManager.h"
#include "analytics/AppEventCommonParameters.h"
#include "analytics/AppEventManager.h"
#include "analytics/AttributionManager.h"
#include "data/PlayerDataManager.h"
#include "data/ZNTimer.h"
#include "events/Wallet.h"
#include "events/quests/DailyQuestManager.h"
#include "events/wheels/PrizeWheel.h"
#include "lobby/popups/PopupRewardItems.h"
#include "net/ServerDataTable.h"
#include "shop/PeriodEventData.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace Fizzgrove {
namespace {

using enum ServerItemIndex;
using PrizeTable = std::array<dailySpinItemData, PrizeWheel::MaxItem>;

// clang-format off
constexpr PrizeTable itemDataFree = {{
    {Coin, 30, 1},             {BoosterCandyPack, 1, 5}, {Coin, 10, 14}, {PreBoosterSimpleBomb, 1, 270},
    {PreBoosterHBomb, 1, 270}, {BoosterHBomb, 1, 30},    {Coin, 3, 330}, {BoosterHammer, 1, 80}}};
// These weights add up to 1000, so the 100 coins come up about once in a thousand spins.
constexpr PrizeTable itemDataPremium = {{
    {Coin, 100, 1},            {BoosterCandyPack, 1, 7}, {Coin, 20, 12}, {PreBoosterSimpleBomb, 2, 230},
    {Coin, 3, 350},            {BoosterHBomb, 2, 30},    {Coin, 5, 300}, {BoosterHammer, 1, 70}}};
constexpr PrizeTable itemDataAd = {{
    {Coin, 10, 1},             {Coin, 9, 3},             {Coin, 7, 16},  {Coin, 5, 100},
    {Coin, 1, 500},            {Coin, 3, 300},           {Coin, 6, 50},  {Coin, 8, 16}}};
// clang-format on
constexpr std::array kTableOfKind = {itemDataFree, itemDataPremium, itemDataAd};

constexpr int kAdTimerSlot = 1;
constexpr int kAdCooldownSeconds = 4 * 60 * 60;

// The result is taken as the seconds left. At zero or below the ad spin is ready.
int AdCooldownLeft() { return ZNTimer::Instance().GetSpendTime(kAdTimerSlot); }

// Only the small prizes can be doubled with an ad.
bool CanBeDoubled(int slice, bool isFreeSpin) { return slice == 4 || (isFreeSpin && (slice == 3 || slice == 6)); }

}  // namespace

void PopupDailySpinReward::Awake() {
  WheelPopup::Awake();
  // The order must be that of Kind, which indexes these buttons as well as kTableOfKind.
  ObjsSpinButton = {Require<Button>("FreeSpin"), Require<Button>("CoinSpin"), Require<Button>("AdSpin")};
  for (const auto& button : ObjsSpinButton) button->onClick.Add({this, &PopupDailySpinReward::OnPressSpin});
  faces_ = {Require("Face"), Require("PremiumFace")};
  // ShowPrizes reads both lists by slice with at(), so the popup needs a picture and an amount for
  // each slice, in the wheel's order.
  ImageRewardItems = FindAll<Image>("Prize");
  TextRewardItemValues = FindAll<Text>("PrizeAmount");
  adTimer_ = Require("AdTimer");
  _txtAdTimer = Require<Text>("AdTimer/Time");
  Require<Text>("CoinSpin/Price")->SetText(fmt::format("x {}", RetryCoinCount));
}

void PopupDailySpinReward::Start() {
  WheelPopup::Start();
  UpdateSpinData();
}

void PopupDailySpinReward::Update() {
  WheelPopup::Update();
  UpdateSpinData();
}

void PopupDailySpinReward::OnEventClose() {
  WheelPopup::OnEventClose();
  PeriodEventData::CheckAndOpenPopup();
}

PopupDailySpinReward::Kind PopupDailySpinReward::KindOfNextSpin() {
  const PlayerDataManager& player = PlayerDataManager::Instance();
  // The free spin goes before the other kinds, so a new day offers it even while the ad timer
  // still runs.
  if (AppEventCommonParameters::IsDifferentDay(player.lastRecvDailyBonusDateTime)) return kFree;
  const ServerDataTable& options = ServerDataTable::Instance();
  const bool getsAds =
      !player.IsPaidUser() && options.AD_REWARD_SPIN_ONOFF == 1 && player.CurrentLevelNo >= options.AD_REWARD_LEVEL;
  // The ad timer plays no part in the choice. A player who gets ads waits for it and is not
  // offered a coin spin meanwhile.
  return getsAds ? kAd : kCoin;
}

void PopupDailySpinReward::UpdateSpinData() {
  // With the buttons disabled the kind stays as Spin set it. Otherwise midnight would turn it to
  // free during a coin spin, and the wheel would show other prizes than the one drawn.
  if (enableButton) kind_ = KindOfNextSpin();
  CheckTimer();
  ShowPrizes();
}

void PopupDailySpinReward::CheckTimer() {
  // Coin and free spins ignore a running ad timer, and keep it hidden.
  const int cooldown = kind_ == kAd ? AdCooldownLeft() : 0;
  for (const Kind kind : {kFree, kCoin, kAd}) SetActive(ObjsSpinButton[kind], kind == kind_);
  ObjsSpinButton[kind_]->SetInteractable(enableButton && cooldown <= 0);
  // A waiting free spin has to be used before the popup can be closed by its button.
  objCloseButton->SetActive(enableButton && kind_ != kFree);
  adTimer_->SetActive(cooldown > 0);
  _txtAdTimer->SetText(ZNTimer::GetReplaceTime3(cooldown));
}

void PopupDailySpinReward::ShowPrizes() {
  faces_[0]->SetActive(kind_ != kCoin);
  faces_[1]->SetActive(kind_ == kCoin);
  for (int slice = 0; slice < PrizeWheel::MaxItem; ++slice) {
    const dailySpinItemData& prize = kTableOfKind[kind_][slice];
    ImageRewardItems.at(slice)->SetSprite(UIManager::Instance().GetServerRewardItemTypeSprite(prize.rewardIndex));
    TextRewardItemValues.at(slice)->SetText(fmt::format("x {}", prize.rewardCount));
  }
}

void PopupDailySpinReward::OnPressSpin() {
  if (!enableButton) return;
  // The kind is worked out afresh, as the day may have changed since the last frame.
  const Kind kind = KindOfNextSpin();
  if (kind == kAd) {
    // No spin starts on this path until OnAdClosed reports that the ad was watched.
    if (AdCooldownLeft() > 0) return;
    AdNetworkManager::Instance().ShowRewardAd(AdsEventType::DailySpin, AdAccessedBy::DailySpin,
                                              {this, &PopupDailySpinReward::OnAdClosed});
  } else if (kind == kFree || Wallet::TrySpend(RetryCoinCount, CoinCategory::DailySpin)) {
    // A free spin gets here without touching the wallet, and a coin spin once TrySpend has
    // succeeded.
    _dailyQuestManager->SetQuestProgressValue(DailyQuestType::DailySpin);
    StartRoutine(Spin(kind));
  } else {
    AppEventManager::m_TempBox.adAccessedBy = AdAccessedBy::Coin_Store_Automatic_Popup;
    Wallet::OfferCoins(CoinCategory::DailySpin);
  }
}

void PopupDailySpinReward::OnAdClosed(bool watched) {
  // Leaving the ad early gives no spin and starts no cool-down, so the player can try again at
  // once.
  if (!watched) return AppEventManager::Instance().SendAppEventRewardAdCanceled(AdAccessedBy::DailySpin);
  StartRoutine(Spin(kAd));
  AppEventManager::Instance().SendAppEventAdCompleteSimple(AdAccessedBy::DailySpin);
}

Routine PopupDailySpinReward::Spin(Kind kind) {
  kind_ = kind;
  const DateTime dayOfPress = Clock::Now().Date();
  Lock();
  UIManager::Instance().SetCoinCurrencyMenuLayer(false);  // In the lobby, its add button would close this popup.
  AttributionManager::AppEventLog(AttributionLogType::BonusSpin);
  // The slice is settled before the wheel moves, and the turn merely brings it into view.
  const int slice = PrizeWheel::Draw(kTableOfKind[kind]);
  co_await TurnWheel(slice);

  GrantPrize(slice);
  // A free spin that ends after midnight was yesterday's, and leaves today's alone.
  if (kind == kFree && Clock::Now().Date() == dayOfPress) PlayerDataManager::Instance().SetDailyBonusReceived();
  // The four hours count from the prize and not from the ad, so a prize at 10:00 allows the next
  // ad spin at 14:00.
  if (kind == kAd) ZNTimer::Instance().SaveSecondTime(kAdTimerSlot, kAdCooldownSeconds);
  Unlock();
  // This must follow Unlock, since the kind is chosen anew only while the buttons are enabled.
  UpdateSpinData();
}

void PopupDailySpinReward::GrantPrize(int slice) {
  // The table is found through kind_, so this relies on Spin having set it and on nothing changing
  // it during the turn.
  const dailySpinItemData& prize = kTableOfKind[kind_][slice];
  AppEventManager::Instance().SendAppEventDailySpinBonusCollected(
      AppEventManager::m_TempBox.AutoDailyRewardPopup, slice + 1, prize.rewardIndex, prize.rewardCount, kind_ == kCoin);
  PlayerDataManager::Instance().RewardServerItem(prize.rewardIndex, prize.rewardCount, ItemEarnedBy::Daily_Spin_Bonus,
                                                 -1, true);
  const auto popup =
      PopupManager::Instance().Open<PopupRewardItems>(PopupType::PopupRewardItems, {.enableOverlapPopup = true});
  // The prize is already granted, so without a popup only its display is lost. Slice 4 can be
  // doubled in each table, where it is a pre-booster, 3 coins or 1 coin. Slices 3 and 6 can be
  // doubled after a free spin alone.
  if (popup) popup->SetData(prize.rewardIndex, prize.rewardCount, CanBeDoubled(slice, kind_ == kFree));
}

}  // namespace Fizzgrove
