#pragma once

#include "shop/PurchaseFunnel.h"
#include "ui/Popup.h"

namespace Fizzgrove {

class PopupShopCoin;

struct PopupDataRecommendationAfterStarterPack : IPopupData {
  explicit PopupDataRecommendationAfterStarterPack(Ref<Fizzgrove::PopupShopCoin> shop) : PopupShopCoin(shop) {}

  // The shop to bring up to date after a purchase, if any.
  Ref<Fizzgrove::PopupShopCoin> PopupShopCoin;
};

// Offers the first bundle to a player who has just bought a starter pack.
class PopupRecommendationAfterStarterPack : public Popup {
 public:
  void Start() override;
  void OnEventClose() override;

 private:
  void OnPurchased(StoreProductType);

  PurchaseFunnel funnel_;
};

}  // namespace Fizzgrove
