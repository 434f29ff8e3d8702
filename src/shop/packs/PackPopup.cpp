/*
 * Takes a pack from its list of rewards through the purchase to its reports. A subclass sets the
 * product and adds its boosters, then calls Start here, which adds the coins, shows the price and
 * reports the showing. The grant built on the way is what a press hands to PurchaseFlow.
 */
#include "shop/packs/PackPopup.h"

#include "shop/ShopWidgets.h"
#include "shop/coinshop/ShopPackageParts.h"

namespace Fizzgrove {

void PackPopup::Configure(const Properties& properties) {
  Popup::Configure(properties);
  properties.Read("rewardCoinCount", rewardCoinCount);
}

void PackPopup::Awake() {
  Popup::Awake();
  ShopWidgets::OnPress(*this, "Buy", {this, &PackPopup::OnPressButtonBuy});
}

void PackPopup::Start() {
  // Added after the subclass's rewards, so the coins take the next widget after the boosters.
  if (rewardCoinCount > 0) AddReward(ServerItemIndex::Coin, rewardCoinCount);
  Popup::Start();
  ShopWidgets::ShowPrice(Require<Button>("Buy"), storeProductType);
  funnel.Shown();
}

void PackPopup::AddReward(ServerItemIndex item, int count) {
  const auto widgets = FindAll<ShopPackageItemUI>("Reward");
  // The number of rewards so far is the index of the next widget: the third reward finds 2 items
  // and takes widgets[2]. A reward with no widget left is not shown but still joins the grant.
  if (const size_t slot = grant.items.size(); slot < widgets.size()) {
    SetActive(widgets[slot], true);
    widgets[slot]->SetUI(item, count);
  }
  grant.items.push_back({item, count});
}

void PackPopup::OnPressButtonBuy() {
  funnel.ButtonClicked();
  PurchaseFlow::Start(storeProductType, grant, {this, &PackPopup::OnPurchaseSuccess},
                      {this, &PackPopup::OnPurchaseFailed});
}

void PackPopup::OnPurchaseSuccess(const PurchaseNotice& notice) {
  funnel.Purchased(notice, coinPurchaseProductType, earnedSource);
  ShopWidgets::CloseWhenOnTop(*this);
}

void PackPopup::OnEventClose() {
  Popup::OnEventClose();
  funnel.Closed();
}

void PackPopup::SendAppEventPurchaseFunnel(int beforeCoin, PurchaseReachedStep step) {
  funnel.Conversion(beforeCoin, step);
}

}  // namespace Fizzgrove
