#pragma once

#include <string>

#include "analytics/IAppEventPurchaseFunnel.h"
#include "shop/PurchaseFunnel.h"
#include "ui/Popup.h"

namespace Fizzgrove {

// The base of the popups that sell one fixed pack of boosters and coins, and close when it is bought.
// Attribute: rewardCoinCount.
class PackPopup : public Popup, public IAppEventPurchaseFunnel {
 public:
  void Configure(const Properties& properties) override;
  void Awake() override;
  void Start() override;
  void OnEventClose() override;
  void SendAppEventPurchaseFunnel(int beforeCoin, PurchaseReachedStep step) override;

  void OnPressButtonBuy();

 protected:
  // Adds a reward to the pack and shows it in the next free widget named "Reward".
  void AddReward(ServerItemIndex item, int count);
  static void LogUnsupported(std::string_view kind) { Log::Error("Can't support item : {}", kind); }

  // A subclass fills these in before it calls Start here.
  StoreProductType storeProductType = StoreProductType::None;
  CoinPurchasedProductType coinPurchaseProductType = CoinPurchasedProductType::Regular_Coin_Pack;
  std::string earnedSource;
  PurchaseGrant grant;
  PurchaseFunnel funnel;

 private:
  void OnPurchaseSuccess(const PurchaseNotice& notice);
  void OnPurchaseFailed(PurchaseFailureReason reason) { funnel.Failed(reason); }

  int rewardCoinCount = 0;
};

}  // namespace Fizzgrove
