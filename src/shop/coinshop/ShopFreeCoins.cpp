/*
 * Runs two rows that pay two coins for a watched ad. Both go through ShowAd, ReportAd and
 * GrantAndShowCoins, and differ in what ends their offer. The first saves a cooldown in ZNTimer
 * when the coins are given, and its Update reads that timer to switch the button. The second keeps
 * no time and hides its row instead.
 */
#include "shop/coinshop/ShopFreeCoins.h"

#include "ads/AdNetworkManager.h"
#include "analytics/AppEventManager.h"
#include "data/PlayerDataManager.h"
#include "data/StoredTime.h"
#include "data/ZNTimer.h"
#include "events/quests/DailyQuestManager.h"
#include "lobby/popups/PopupRewardItems.h"
#include "shop/ButtonStateComponent.h"
#include "shop/ShopWidgets.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {
namespace {

constexpr int kFreeCoins = 2;
constexpr int kTimerId = 2;
constexpr int kCooldownSeconds = 4 * 60 * 60;

void ShowAd(Action<bool> onEnd) {
  AdNetworkManager::Instance().ShowRewardAd(AdsEventType::ShopCoin, AdAccessedBy::DailyFreeCoin, std::move(onEnd));
}

void ReportAd(bool rewarded) {
  if (rewarded) {
    AppEventManager::Instance().SendAppEventAdCompleteSimple(AdAccessedBy::DailyFreeCoin, 0);
  } else {
    AppEventManager::Instance().SendAppEventRewardAdCanceled(AdAccessedBy::DailyFreeCoin);
  }
}

// The coin label waits for the rewards popup to fly the coins.
void GrantAndShowCoins(ItemEarnedBy earnedBy) {
  PlayerDataManager::Instance().RewardServerItem(ServerItemIndex::Coin, kFreeCoins, earnedBy, -1, true);
  const auto popup =
      PopupManager::Instance().Open<PopupRewardItems>(PopupType::PopupRewardItems, {.enableOverlapPopup = true});
  if (popup) popup->SetData(ServerItemIndex::Coin, kFreeCoins, false);
}

void OnFreeCoinAdEnded(bool rewarded) {
  // A cancelled ad is reported but pays nothing and starts no cooldown, so the player can try
  // again at once. Nothing here refers to the row, so the grant does not depend on the shop still
  // being open.
  ReportAd(rewarded);
  if (!rewarded) return;
  GrantAndShowCoins(ItemEarnedBy::Free_Coin);
  Prefs::Protected().SetString("LastDailyFreeCoin", StoredTime::ToText(Clock::Now()));
  // Starts the 14400 seconds that IsAdAvailable waits out.
  ZNTimer::Instance().SaveSecondTime(kTimerId, kCooldownSeconds);
  Container::Project().Resolve<DailyQuestManager>().SetQuestProgressValue(DailyQuestType::WatchAdsFreeCoin, 1);
}

}  // namespace

void ShopFreeCoinAdUI::Awake() {
  _buttonState = Require<ButtonStateComponent>("State");
  _textAdTimer = Find<Text>("Time");
  ShopWidgets::OnPress(*this, "Enabled", {this, &ShopFreeCoinAdUI::OnPressDailyFreeCoin});
}

bool ShopFreeCoinAdUI::IsAdAvailable() { return ZNTimer::Instance().GetSpendTime(kTimerId) <= 0; }

void ShopFreeCoinAdUI::Update() {
  // Read anew each frame, so the button comes back by itself when the cooldown runs out.
  _buttonState->SetButtonState(IsAdAvailable());
  UpdateTimer();
}

void ShopFreeCoinAdUI::UpdateTimer() {
  // The Time text is optional, unlike the button state.
  if (!_textAdTimer) return;
  const int secondsLeft = ZNTimer::Instance().GetSpendTime(kTimerId);
  SetActive(_textAdTimer, secondsLeft > 0);
  if (secondsLeft > 0) _textAdTimer->SetText(ZNTimer::GetReplaceTime3(secondsLeft));
}

void ShopFreeCoinAdUI::OnPressDailyFreeCoin() {
  if (IsAdAvailable()) ShowAd(OnFreeCoinAdEnded);
}

void CoinShopAdCoinItem::Awake() {
  ShopWidgets::OnPress(*this, "Watch", {this, &CoinShopAdCoinItem::OnRewardADButtonEvent});
  SetActive(object(), PlayerDataManager::Instance().IsHighLevelNonPayingUser());
}

// The coins are earned even if the shop has gone by the time the ad ends.
void CoinShopAdCoinItem::OnRewardADButtonEvent() {
  const Ref<SceneObject> row = object();
  // The callback captures the row's object rather than this, which is why the two methods it leads
  // to are static.
  ShowAd({kLasting, [row](bool rewarded) { OnCompleteWatchRewardAD(row, rewarded); }});
}

void CoinShopAdCoinItem::OnCompleteWatchRewardAD(Ref<SceneObject> row, bool rewarded) {
  ReportAd(rewarded);
  if (!rewarded) return;
  GiveRewardCoin();
  SetActive(row, false);
}

void CoinShopAdCoinItem::GiveRewardCoin() { GrantAndShowCoins(ItemEarnedBy::AD_Watching_Reward); }

}  // namespace Fizzgrove
