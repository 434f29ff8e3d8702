/*
 * Sells one product from a shop row and reports the sale. SetData has to run before a press, since
 * it stores the product that the press hands to PurchaseFlow; until then that is None. The price
 * it keeps in funnel_ is used again when the purchase succeeds.
 */
#include "shop/noads/ItemsShopEtcPackage.h"

#include "analytics/AppEventManager.h"
#include "analytics/FizzgroveAppEventConsts.h"
#include "shop/ShopWidgets.h"
#include "shop/coinshop/ShopCatalogue.h"

namespace Fizzgrove {

void ItemsShopEtcPackage::Awake() {
  ShopWidgets::OnPress(*this, "Buy", {this, &ItemsShopEtcPackage::OnPressPurchaseButton});
}

void ItemsShopEtcPackage::SetData(const ShopCoinPackageData& coinPackageData, StoreProductType product,
                                  PurchaseTypeOfPopup purchaseTypeOfPopup) {
  productType = product;
  funnel_.kind = purchaseTypeOfPopup;
  funnel_.priceDollar = coinPackageData.PriceDollar;
  if (const auto name = Find<Text>("Name")) name->SetText(coinPackageData.Name);
  ShopWidgets::ShowPrice(Require<Button>("Buy"), product);
}

void ItemsShopEtcPackage::OnPressPurchaseButton() {
  if (PurchaseFlow::Start(productType, {}, {this, &ItemsShopEtcPackage::OnPurchaseSuccess},
                          {this, &ItemsShopEtcPackage::OnPurchaseFailed})) {
    // The click is counted only when Start returns true, so a press that starts no purchase leaves
    // no trace in the funnel.
    funnel_.ButtonClicked();
  }
}

// Wherever the row stands, the sale is reported as the coin shop's.
void ItemsShopEtcPackage::OnPurchaseSuccess(const PurchaseNotice& notice) {
  AppEventManager::m_TempBox.coinProductType = CoinPurchasedProductType::NoAdsPack;
  PurchaseFunnel sale{.kind = PurchaseTypeOfPopup::Regular_Coin_Store, .priceDollar = funnel_.priceDollar};
  sale.Confirmed(notice, FizzgroveAppEventConsts::EarnedSourceCoinStore);
  PurchaseFlow::CountPurchase();
  // Raised last, so that listeners run after the sale has been reported and counted.
  eventShop();
}

}  // namespace Fizzgrove
