#pragma once

#include <optional>

#include "frame/Prelude.h"
#include "net/TableRows.h"
#include "shop/PurchaseFunnel.h"

namespace Fizzgrove {

class PopupShopCoin;

// A row of the coin shop that sells one entry of the server's coin table. Attribute: coinProductUIIndex.
class ItemsShopCoinItem : public Behaviour {
 public:
  void Configure(const Properties& properties) override;
  void Awake() override;

  void Initialize(Ref<PopupShopCoin> shop) { _popupShop = shop; }
  void SetCoinItem(const PacketDataSpecCoin& data, int coinProductIndex, DateTime timePopupOpened);
  void UpdatePrice();
  void SetSalePrice();
  // The product that it sells now: a discount variant while a coupon is held.
  StoreProductType GetProductIndex() const;
  // The normal price, whatever is charged.
  float GetPriceDollar() const;

  void OnPressPurchaseButton();
  void OnEventClose() { funnel_.Closed(); }

 private:
  void OnPurchaseSuccess(const PurchaseNotice& notice);
  void OnPurchaseFailed(PurchaseFailureReason reason) { funnel_.Failed(reason); }

  Ref<PopupShopCoin> _popupShop;
  std::optional<PacketDataSpecCoin> _data;
  int _coinProductIndex = 0;
  PurchaseFunnel funnel_;
};

}  // namespace Fizzgrove
