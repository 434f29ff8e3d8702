#pragma once

#include "shop/PurchaseNotice.h"
#include "shop/StoreProductType.h"
#include "ui/Popup.h"

namespace Fizzgrove {

class INoAdsManager;

// Offers the removal of ads. With the attribute isHiddenNoAdsProduct it sells the cheaper product.
class PopupNoAds : public Popup {
 public:
  void Configure(const Properties& properties) override;
  void Awake() override;
  void Start() override;
  // The buy button.
  void OnEventOK() override;

 private:
  StoreProductType Product() const;
  void OnPurchaseSuccess(const PurchaseNotice& notice);
  void OnPurchaseFailed(PurchaseFailureReason reason);

  bool _isHiddenNoAdsProduct = false;
  Inject<INoAdsManager> _noAdsManager;
};

}  // namespace Fizzgrove
