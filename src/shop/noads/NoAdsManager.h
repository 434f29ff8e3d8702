#pragma once

#include "frame/Prelude.h"
#include "shop/INoAdsManager.h"
#include "shop/StoreProductType.h"
#include "shop/noads/NoAdsUserData.h"

namespace Fizzgrove {

class ICoroutineManager;
class IGameEventManager;
struct AdvertisementWatchedEvent;
struct InAppPurchasedEvent;
struct InAppPurchaseFailedEvent;
struct InAppRestoredEvent;

// Switches ads off for good when the store says that the product was bought, is owned already or has been restored.
// It also honours the older, time-limited removal until that runs out.
class NoAdsManager : public Object, public INoAdsManager, public IStartable, public IDisposable {
 public:
  void Initialize() override;
  void Dispose() override;

  bool NoAds() const override { return userData_.NoAds || legacyNoAds_; }
  void PurchaseNoAds(bool hiddenProduct, PurchaseSuccessHandler success, PurchaseFailureHandler fail) override;
  bool IsFulfilledToShowNoAdsPopup() const override;
  bool IsFulfilledToShowHiddenNoAdsPopup() const override;
  void UpdateNoAdsPopupConditionUserData() override;
  void SetHiddenNoAdsPopupShowed() override;
  static bool IsNoAdsProduct(StoreProductType type);

 private:
  void OnWatchedAd(const AdvertisementWatchedEvent& event);
  void OnInAppPurchased(const InAppPurchasedEvent& event);
  void OnInAppRestored(const InAppRestoredEvent& event);
  void OnInAppPurchaseFailed(const InAppPurchaseFailedEvent& event);
  void Grant();
  Routine WatchLegacyTimer();

  NoAdsUserData userData_;
  NoAdsPopupConditionUserData conditions_;
  bool legacyNoAds_ = false;
  Inject<IGameEventManager> events_;
  Inject<ICoroutineManager> routines_;
};

}  // namespace Fizzgrove
