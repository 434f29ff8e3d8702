#pragma once

#include "shop/PurchaseFunnel.h"
#include "ui/Popup.h"

namespace Fizzgrove {

class IStarterPackManager;
struct ShopCoinPackageData;

// Offers the starter pack, or with the attribute hiddenStarterPack the cheaper one, and then the first bundle.
class PopupStarterPack : public Popup {
 public:
  void Configure(const Properties& properties) override;
  void Awake() override;
  void Start() override;
  void OnEventClose() override;

  void OnPressButtonBuy();

 private:
  const ShopCoinPackageData& Pack() const;
  void OnPurchaseSuccess(const PurchaseNotice& notice);
  void OnPurchaseFailed(PurchaseFailureReason reason) { funnel_.Failed(reason); }

  bool _hiddenStarterPack = false;
  PurchaseFunnel funnel_;
  Inject<IStarterPackManager> _starterPackManager;
};

}  // namespace Fizzgrove
