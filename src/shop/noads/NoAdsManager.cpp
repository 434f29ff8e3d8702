/*
 * Keeps whether ads are removed, and decides when the two remove-ads offers are due. Ownership
 * follows from the store's events, not from the callbacks given to PurchaseNoAds: a purchase, a
 * restore and a duplicate failure all end in Grant. Initialize has to run first, because it
 * subscribes to those events and loads the saved state that the queries read.
 */
#include "shop/noads/NoAdsManager.h"

#include <algorithm>

#include "ads/AdNetworkManager.h"
#include "data/PlayerDataManager.h"
#include "data/ZNTimer.h"
#include "frame/ICoroutineManager.h"
#include "frame/IGameEventManager.h"
#include "shop/IAPManager.h"
#include "shop/PurchaseEvents.h"
#include "shop/PurchaseFunnel.h"

namespace Fizzgrove {
namespace {

using Conditions = NoAdsPopupConditionUserData;

constexpr const char* kLegacyKey = "NoAds";
constexpr int kLegacyTimerId = 100;
constexpr int kDaysBetweenHiddenOffers = 28;

}  // namespace

void NoAdsManager::Initialize() {
  events_->RegisterEvent(this, &NoAdsManager::OnWatchedAd);
  events_->RegisterEvent(this, &NoAdsManager::OnInAppPurchased);
  events_->RegisterEvent(this, &NoAdsManager::OnInAppRestored);
  events_->RegisterEvent(this, &NoAdsManager::OnInAppPurchaseFailed);
  userData_.Load();
  conditions_.Load();
  legacyNoAds_ = Prefs::Protected().GetBool(kLegacyKey);
  // The flag is read before the watcher starts, so a player without the older removal costs no
  // routine.
  if (legacyNoAds_) routines_->Coroutine(WatchLegacyTimer());
}

void NoAdsManager::Dispose() {
  events_->UnregisterEvent(this, &NoAdsManager::OnWatchedAd);
  events_->UnregisterEvent(this, &NoAdsManager::OnInAppPurchased);
  events_->UnregisterEvent(this, &NoAdsManager::OnInAppRestored);
  events_->UnregisterEvent(this, &NoAdsManager::OnInAppPurchaseFailed);
}

// Checks once a second while the timer is above zero, then clears the flag in memory and in the
// preferences; otherwise the next Initialize would take it up again. A timer that has already run
// out clears the flag without a wait.
Routine NoAdsManager::WatchLegacyTimer() {
  while (ZNTimer::Instance().GetSpendTime(kLegacyTimerId) > 0) co_await routines_->WaitForOneSecond();
  legacyNoAds_ = false;
  Prefs::Protected().SetBool(kLegacyKey, false);
}

bool NoAdsManager::IsNoAdsProduct(StoreProductType type) {
  return type == StoreProductType::NoAds || type == StoreProductType::HiddenNoAds;
}

void NoAdsManager::PurchaseNoAds(bool hiddenProduct, PurchaseSuccessHandler success, PurchaseFailureHandler fail) {
  // NoAds() covers the older removal too, so no purchase starts while that lasts. The caller gets
  // the reason that stands for a product already owned, and PopupNoAds closes on it.
  if (NoAds()) return fail(PurchaseFailureReason::DuplicateTransaction);
  PurchaseFlow::Start(hiddenProduct ? StoreProductType::HiddenNoAds : StoreProductType::NoAds, {}, success, fail);
}

// The flag is set before the event is fired, so a listener that asks NoAds() gets true. A repeated
// grant leaves the flag as it is but fires the event again.
void NoAdsManager::Grant() {
  userData_.SetNoAdsUser();
  userData_.Save();
  AdNetworkManager::Instance().HideBanner();
  events_->Fire(NoAdsActivatedEvent());
}

void NoAdsManager::OnInAppPurchased(const InAppPurchasedEvent& event) {
  if (IsNoAdsProduct(event.ProductType)) Grant();
}

void NoAdsManager::OnInAppPurchaseFailed(const InAppPurchaseFailedEvent& event) {
  // A duplicate means that the product is owned already, so it is granted as if it had just been
  // bought. Other failures change nothing.
  if (event.FailureReason == PurchaseFailureReason::DuplicateTransaction && IsNoAdsProduct(event.ProductType)) Grant();
}

void NoAdsManager::OnInAppRestored(const InAppRestoredEvent& event) {
  const auto removesAds = [](const StoreProduct& product) {
    return IsNoAdsProduct(IAPManager::GetProductInfo(product.id).StoreProductType);
  };
  if (std::ranges::any_of(event.Products, removesAds)) Grant();
}

void NoAdsManager::OnWatchedAd(const AdvertisementWatchedEvent& event) {
  // Only interstitials count towards the ordinary offer, and none do once ads are off.
  if (NoAds() || event.AdType != Kestrel::Ads::AdType::Interstitial) return;
  conditions_.IncreaseInterstitialCount();
  conditions_.Save();
}

bool NoAdsManager::IsFulfilledToShowNoAdsPopup() const { return !NoAds() && conditions_.IsFulfilledToShowNoAdsPopup(); }

bool NoAdsManager::IsFulfilledToShowHiddenNoAdsPopup() const {
  const auto& player = PlayerDataManager::Instance();
  // All conditions must hold. An offer shown on 1 March at 10:00 UTC is due again from 29 March at
  // 10:00, provided that the player still hasn't paid.
  return !NoAds() && !player.IsPaidUser() && player.CurrentLevelNo >= Conditions::MinLevelForHiddenNoAds &&
         player.DailyLoginCount >= Conditions::MinDailyLoginCountForHiddenNoAds &&
         Clock::UtcNow() >= conditions_._lastTimeShowedHiddenNoAdsPopup.AddDays(kDaysBetweenHiddenOffers);
}

void NoAdsManager::UpdateNoAdsPopupConditionUserData() {
  // Starts the ordinary offer's pause of one day; the hidden offer has its own time and is not
  // delayed by this.
  conditions_._lastTimePopupShowed = Clock::UtcNow();
  conditions_.Save();
}

void NoAdsManager::SetHiddenNoAdsPopupShowed() {
  conditions_._lastTimeShowedHiddenNoAdsPopup = Clock::UtcNow();
  conditions_.Save();
}

}  // namespace Fizzgrove
