#pragma once

#include "frame/Prelude.h"
#include "shop/PurchaseFunnel.h"

namespace Fizzgrove {

class PopupShopCoin;
struct ShopCoinPackageData;

// A card that shows a bundle and sells it, in the coin shop or on its own. With the attribute ownButton="false" its
// button "Buy" is left to the popup around it.
class ItemsShopCoinPackage : public Behaviour {
 public:
  void Configure(const Properties& properties) override;
  void Awake() override;

  void Initialize(Ref<PopupShopCoin> shop) { _popupShop = shop; }
  // Null hides the card.
  void SetToNormalPackage(const ShopCoinPackageData* data, PurchaseTypeOfPopup purchaseTypeOfPopup);
  // Called after a purchase, with the product that the card sells from then on.
  void RegisterPurchaseEvent(Action<StoreProductType> callback) { _purchaseCallback = std::move(callback); }
  void SetBadge();
  void UpdatePrice();
  void SetSalePrice();
  void SetPriceText(const std::string& text);
  // The discount variant while a coupon is held, if the bundle has one.
  StoreProductType GetCurrentProductType() const;

  void OnPressPurchaseButton();

 private:
  void ShowRewards();
  void OnPurchaseSuccess(const PurchaseNotice& notice);
  void OnPurchaseFailed(PurchaseFailureReason reason) { PurchaseFlow::ShowFailure(reason); }
  void SendPurchaseSuccessAppEvents(const PurchaseNotice& notice);
  void PlayPurchaseEffect(int coins);

  const ShopCoinPackageData* _coinPackageData = nullptr;
  Ref<PopupShopCoin> _popupShop;
  Action<StoreProductType> _purchaseCallback;
  PurchaseFunnel funnel_;
  bool ownButton_ = true;
};

}  // namespace Fizzgrove
