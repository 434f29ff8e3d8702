/*
 * Offers one of two packs, chosen by an attribute, and follows a purchase with the recommendation
 * popup. Start fills in the funnel and tells the manager that the offer was seen, the button
 * starts the purchase, and the callbacks report the result to the same funnel. The purchase is not
 * recorded with the manager here; StarterPackManager picks it up from InAppPurchasedEvent.
 */
#include "shop/starter/PopupStarterPack.h"

#include "analytics/FizzgroveAppEventConsts.h"
#include "lobby/SceneLobby.h"
#include "shop/IStarterPackManager.h"
#include "shop/ShopWidgets.h"
#include "shop/coinshop/ItemsShopCoinPackage.h"
#include "shop/coinshop/ShopCatalogue.h"
#include "shop/starter/PopupRecommendationAfterStarterPack.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace Fizzgrove {

void PopupStarterPack::Configure(const Properties& properties) {
  Popup::Configure(properties);
  properties.Read("hiddenStarterPack", _hiddenStarterPack);
}

void PopupStarterPack::Awake() {
  Popup::Awake();
  ShopWidgets::OnPress(*this, "Buy", {this, &PopupStarterPack::OnPressButtonBuy});
}

const ShopCoinPackageData& PopupStarterPack::Pack() const {
  return _hiddenStarterPack ? ShopPackageDataConst::HiddenStarterPackData : ShopPackageDataConst::StarterPackData;
}

void PopupStarterPack::Start() {
  Popup::Start();
  // The kind comes first because the card below is given it too.
  funnel_.kind =
      _hiddenStarterPack ? PurchaseTypeOfPopup::HiddenStarter_Pack_Popup : PurchaseTypeOfPopup::Starter_Pack_Popup;
  funnel_.priceDollar = Pack().PriceDollar;
  Require<ItemsShopCoinPackage>("Package")->SetToNormalPackage(&Pack(), funnel_.kind);
  UIManager::Instance().SetCoinCurrencyMenuLayer(true);
  funnel_.Shown();
  // The hidden pack's mark is a time, which starts its next wait of 28 days; the other's is a
  // lasting flag.
  if (_hiddenStarterPack) {
    _starterPackManager->SetHiddenStarterPackPopupShowed();
  } else {
    _starterPackManager->SetStarterPackPopupShowedForNewbie();
  }
}

void PopupStarterPack::OnPressButtonBuy() {
  // A copy, so that setting earnedBy leaves the catalogue entry as it is.
  PurchaseGrant grant = Pack().GrantAs(Pack().ProductType);
  grant.earnedBy = ItemEarnedBy::Package_Product;
  funnel_.ButtonClicked();
  PurchaseFlow::Start(Pack().ProductType, grant, {this, &PopupStarterPack::OnPurchaseSuccess},
                      {this, &PopupStarterPack::OnPurchaseFailed});
}

void PopupStarterPack::OnPurchaseSuccess(const PurchaseNotice& notice) {
  using Kind = CoinPurchasedProductType;
  funnel_.Purchased(notice, _hiddenStarterPack ? Kind::HiddenStarter_Pack : Kind::Starter_Pack_1,
                    FizzgroveAppEventConsts::EarnedSourceStarterPack);
  const Ref<SceneLobby> lobby = SceneLobby::Current();
  // Without a lobby there is no shop to refresh, and the next popup accepts null.
  const auto data = std::make_shared<PopupDataRecommendationAfterStarterPack>(lobby ? lobby->_shopPopup : nullptr);
  PopupManager::Instance().Add(PopupType::PopupRecommendationAfterStarterPack, {.data = data});
  ShopWidgets::CloseWhenOnTop(*this);
}

void PopupStarterPack::OnEventClose() {
  Popup::OnEventClose();
  UIManager::Instance().SetCoinCurrencyMenuLayer(false);
  funnel_.Closed();
}

}  // namespace Fizzgrove
