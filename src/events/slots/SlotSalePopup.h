#pragma once

#include <string>
#include "analytics/IAppEventPurchaseFunnel.h"
#include "events/season/EventConstants.h"
#include "events/slots/ISeasonShopPopup.h"
#include "shop/PurchaseFunnel.h"
#include "ui/Popup.h"

namespace Fizzgrove {

// The special offer of an event with a slot machine: a small pack for a player who has never paid, and a large one for
// the others. It is on sale once a day, though a player's very first purchase does not use it up.
class SlotSalePopup : public Popup, public ISeasonShopPopup, public IAppEventPurchaseFunnel {
 public:
  void Awake() override;
  void Start() override;
  void OnEventClose() override;

  void OnPressButtonBuy();
  void SendAppEventPurchaseFunnel(int beforeCoin, PurchaseReachedStep step) override {
    funnel_.Conversion(beforeCoin, step);
  }

 protected:
  struct Offer {
    StoreProductType product;
    int saleRate;  // Percent.
    PurchaseTypeOfPopup funnelKind;
    CoinPurchasedProductType reportedProduct;
    const char* title = nullptr;  // Null keeps the layout's.
  };
  struct Event {
    EventConstants::eEventKey key;
    Offer forPayers, forOthers;
    CoinCategory category;
    ItemEarnedBy earnedBy;
    const char* source;
  };

  explicit SlotSalePopup(const Event& event) : event_(event) {}

 private:
  const Offer& CurrentOffer() const { return IsPayUser ? event_.forPayers : event_.forOthers; }
  void ShowPack();
  void OnPurchaseSuccess(const PurchaseNotice& notice);
  void OnPurchaseFailed(PurchaseFailureReason reason) { funnel_.Failed(reason); }
  void ReportPurchase(const PurchaseNotice& notice) const;

  Event event_;
  PurchaseFunnel funnel_;
  bool IsPayUser = false;
};

class PopupSlotSale : public SlotSalePopup {
 public:
  PopupSlotSale();
};

class PopupSaintSale : public SlotSalePopup {
 public:
  PopupSaintSale();
};

}  // namespace Fizzgrove
