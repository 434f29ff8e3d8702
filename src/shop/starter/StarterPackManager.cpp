/*
 * Decides whether the starter packs may still be offered, from three values read from the
 * protected prefs at startup and from the player's record. Each setter changes the field and its
 * pref together, so the answer is the same after a restart. Purchases arrive as events between
 * Initialize and Dispose.
 */
#include "shop/starter/StarterPackManager.h"

#include "data/PlayerDataManager.h"
#include "data/StoredTime.h"
#include "frame/IGameEventManager.h"
#include "shop/PurchaseEvents.h"

namespace Fizzgrove {
namespace {

constexpr int kDaysBetweenHiddenOffers = 28;

}  // namespace

void StarterPackManager::Initialize() {
  // Loaded first, so that the older stored values cannot overwrite what an event has set.
  LoadStarterPackUserData();
  events_->RegisterEvent(this, &StarterPackManager::OnInAppPurchased);
}

void StarterPackManager::Dispose() { events_->UnregisterEvent(this, &StarterPackManager::OnInAppPurchased); }

void StarterPackManager::LoadStarterPackUserData() {
  const PrefSpace& prefs = Prefs::Protected();
  _havePurchased = prefs.GetBool(StarterPackPurchaseHistoryDataKey);
  _startedPackShowed = prefs.GetBool(StartedPackShowedDataKey);
  _lastTimeShowedHiddenStarterPackPopup =
      StoredTime::FromBinaryUtc(prefs.GetLong(LastTimeShowedHiddenStarterPackPopupDataKey));
}

// One flag covers both packs, so buying either ends both offers, and so does being a paid user.
bool StarterPackManager::CanPurchase() const { return !_havePurchased && !PlayerDataManager::Instance().IsPaidUser(); }

bool StarterPackManager::IsFulfilledHiddenStarterPack() const {
  const auto& player = PlayerDataManager::Instance();
  // Strictly later: shown on 1 March at 12:00 UTC, it can return just after 12:00 on 29 March, if
  // the level and login limits are met.
  return CanPurchase() && player.CurrentLevelNo >= MinLevel && player.DailyLoginCount >= MinDailyLoginCount &&
         Clock::UtcNow() > _lastTimeShowedHiddenStarterPackPopup.AddDays(kDaysBetweenHiddenOffers);
}

void StarterPackManager::SetHiddenStarterPackPopupShowed() {
  _lastTimeShowedHiddenStarterPackPopup = Clock::UtcNow();
  Prefs::Protected().SetLong(LastTimeShowedHiddenStarterPackPopupDataKey,
                             StoredTime::ToBinaryUtc(_lastTimeShowedHiddenStarterPackPopup));
}

void StarterPackManager::SetStarterPackPopupShowedForNewbie() {
  _startedPackShowed = true;
  Prefs::Protected().SetBool(StartedPackShowedDataKey, true);
}

void StarterPackManager::SetPurchaseStarterPack() {
  _havePurchased = true;
  Prefs::Protected().SetBool(StarterPackPurchaseHistoryDataKey, true);
}

void StarterPackManager::OnInAppPurchased(const InAppPurchasedEvent& event) {
  if (event.ProductType == StoreProductType::StarterPack || event.ProductType == StoreProductType::HiddenStarterPack) {
    SetPurchaseStarterPack();
  }
}

}  // namespace Fizzgrove
