/*
 * Shows one of the two remove-ads products and passes a press on the buy button to the no-ads
 * manager. Configure picks the product, so it has to come before Start, which shows the price and
 * records the showing. Ads are not switched off here: the success handler just reports the sale
 * and closes the popup.
 */
#include "shop/noads/PopupNoAds.h"

#include "shop/IAPManager.h"
#include "shop/INoAdsManager.h"
#include "shop/PurchaseFunnel.h"
#include "shop/ShopWidgets.h"
#include "shop/noads/PopupDataNoAds.h"

namespace Fizzgrove {

void PopupNoAds::Configure(const Properties& properties) {
  Popup::Configure(properties);
  properties.Read("isHiddenNoAdsProduct", _isHiddenNoAdsProduct);
}

void PopupNoAds::Awake() {
  Popup::Awake();
  ShopWidgets::OnPress(*this, "Buy", {this, &PopupNoAds::OnEventOK});
}

void PopupNoAds::Start() {
  Popup::Start();
  ShopWidgets::ShowPrice(Require<Button>("Buy"), Product());
  ShopWidgets::ShowNormalPrice(Find<Text>("NormalPrice"), StoreProductType::NoAds, Product());
  // Recorded on showing, not on buying, so a popup closed without a purchase still starts the
  // 28-day wait.
  if (_isHiddenNoAdsProduct) _noAdsManager->SetHiddenNoAdsPopupShowed();
  const auto* data = DataAs<PopupDataNoAds>();
  // An opening from elsewhere, or one without data, leaves the ordinary offer's pause as it was.
  if (data && data->OpenedByInterstitialAds) _noAdsManager->UpdateNoAdsPopupConditionUserData();
}

StoreProductType PopupNoAds::Product() const {
  return _isHiddenNoAdsProduct ? StoreProductType::HiddenNoAds : StoreProductType::NoAds;
}

void PopupNoAds::OnEventOK() {
  _noAdsManager->PurchaseNoAds(_isHiddenNoAdsProduct, {this, &PopupNoAds::OnPurchaseSuccess},
                               {this, &PopupNoAds::OnPurchaseFailed});
}

void PopupNoAds::OnPurchaseSuccess(const PurchaseNotice& notice) {
  PurchaseFlow::ReportPurchased(notice, IAPManager::GetProductInfo(Product()).PriceDollar());
  PurchaseFlow::CountPurchase();
  ShopWidgets::CloseWhenOnTop(*this);
}

void PopupNoAds::OnPurchaseFailed(PurchaseFailureReason reason) {
  // For a product that is owned already there is no failure to show, so the popup closes as it
  // does after a purchase.
  const bool isOwnedAlready = reason == PurchaseFailureReason::DuplicateTransaction;
  isOwnedAlready ? ShopWidgets::CloseWhenOnTop(*this) : PurchaseFlow::ShowFailure(reason);
}

}  // namespace Fizzgrove
