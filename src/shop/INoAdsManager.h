#pragma once

#include "shop/PurchaseNotice.h"

namespace Fizzgrove {

// Whether the player has bought the removal of banners and interstitials, and when it may be offered.
class INoAdsManager {
 public:
  virtual ~INoAdsManager() = default;

  virtual bool NoAds() const = 0;
  // Runs behind the loading overlay. No answer comes when the store is not ready.
  virtual void PurchaseNoAds(bool hiddenProduct, PurchaseSuccessHandler success, PurchaseFailureHandler fail) = 0;
  virtual bool IsFulfilledToShowNoAdsPopup() const = 0;
  virtual bool IsFulfilledToShowHiddenNoAdsPopup() const = 0;
  // The offer was shown after an interstitial.
  virtual void UpdateNoAdsPopupConditionUserData() = 0;
  virtual void SetHiddenNoAdsPopupShowed() = 0;
};

}  // namespace Fizzgrove
