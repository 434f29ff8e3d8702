/*
 * Declares the pack popup and the data that it is opened with. Start copies what it needs into the
 * members, and the later handlers work from those and not from the data.
 */
#pragma once

#include "events/christmas/IChristmasEventManager.h"
#include "shop/PurchaseFunnel.h"
#include "ui/Popup.h"

namespace Fizzgrove {

struct PopupDataChristmasBoosterPack : IPopupData {
  PopupDataChristmasBoosterPack(StoreProductType productType, Action<> closeCallback)
      : ProductType(productType), CloseCallback(std::move(closeCallback)) {}

  StoreProductType ProductType;
  Action<> CloseCallback;  // Runs when the popup closes without a purchase.
};

// Sells one of the two Christmas packs for real money.
class PopupChristmasBoosterPack : public Popup {
 public:
  void Awake() override;
  void Start() override;
  void OnEventClose() override;

  void OnBuyButtonClicked();

 private:
  // Has a meaning only once Start has filled _christmasPackageData: each product other than the
  // first pack, None included, gives false.
  bool IsFirstPack() const { return _christmasPackageData.ProductType == StoreProductType::BoosterChristmasEventPack1; }
  void OnPurchaseSuccess(const PurchaseNotice& notice);
  void ReportPurchase(const PurchaseNotice& notice) const;
  void OnPurchaseFailed(PurchaseFailureReason reason) { funnel_.Failed(reason); }

  Inject<IChristmasEventManager> _christmasEventManager;
  ChristmasPackageData _christmasPackageData;
  PurchaseFunnel funnel_;
  // Empty after a successful purchase, so that OnEventClose then leaves the caller's action out.
  Action<> _closeCallback;
};

}  // namespace Fizzgrove
