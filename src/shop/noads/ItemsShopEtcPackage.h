#pragma once

#include "frame/Prelude.h"
#include "shop/PurchaseFunnel.h"

namespace Fizzgrove {

struct ShopCoinPackageData;

// A shop row that sells the removal of ads. NoAdsManager switches them off when it hears of the purchase.
class ItemsShopEtcPackage : public Behaviour {
 public:
  using EventShopAdsFree = Action<>;

  // Raised after a purchase.
  Event<> eventShop;

  void Awake() override;
  void SetData(const ShopCoinPackageData& coinPackageData, StoreProductType product,
               PurchaseTypeOfPopup purchaseTypeOfPopup);
  void OnPressPurchaseButton();

 private:
  void OnPurchaseSuccess(const PurchaseNotice& notice);
  void OnPurchaseFailed(PurchaseFailureReason reason) { PurchaseFlow::ShowFailure(reason); }

  StoreProductType productType = StoreProductType::None;
  PurchaseFunnel funnel_;
};

}  // namespace Fizzgrove
