/*
 * Sells the catalogue's first package through a card that reports back to OnPurchased. Start
 * raises the coin menu's layer and OnEventClose lowers it again, so the two calls have to stay
 * paired.
 */
#include "shop/starter/PopupRecommendationAfterStarterPack.h"

#include "shop/ShopWidgets.h"
#include "shop/coinshop/ItemsShopCoinPackage.h"
#include "shop/coinshop/PopupShopCoin.h"
#include "shop/coinshop/ShopCatalogue.h"
#include "ui/UIManager.h"

namespace Fizzgrove {

void PopupRecommendationAfterStarterPack::Start() {
  UseClosingByBlocker = true;
  Popup::Start();
  const ShopCoinPackageData& package = ShopPackageDataConst::PackageData.front();
  const auto card = Require<ItemsShopCoinPackage>("Package");
  card->SetToNormalPackage(&package, funnel_.kind);
  card->RegisterPurchaseEvent({this, &PopupRecommendationAfterStarterPack::OnPurchased});
  UIManager::Instance().SetCoinCurrencyMenuLayer(true);
  funnel_.priceDollar = package.PriceDollar;
  funnel_.Shown();
}

void PopupRecommendationAfterStarterPack::OnPurchased(StoreProductType) {
  funnel_.reachedStep = PurchaseReachedStep::Purchased;
  const auto* data = DataAs<PopupDataRecommendationAfterStarterPack>();
  // Both can be null: the data if none of this type was passed, and the shop when the offer was
  // opened without one. The popup then just closes.
  if (data && data->PopupShopCoin) data->PopupShopCoin->OnCollectEventEffectFinished();
  ShopWidgets::CloseWhenOnTop(*this);
}

void PopupRecommendationAfterStarterPack::OnEventClose() {
  Popup::OnEventClose();
  UIManager::Instance().SetCoinCurrencyMenuLayer(false);
  funnel_.Closed();
}

}  // namespace Fizzgrove
