#pragma once

#include <string>

#include "analytics/AppEventTypes.h"
#include "frame/Prelude.h"
#include "shop/PurchaseGrant.h"
#include "shop/PurchaseNotice.h"
#include "shop/StoreProductType.h"

namespace Fizzgrove {

// The steps that every real-money offer takes around IAPManager::BuyProduct.
namespace PurchaseFlow {

// Starts the purchase behind the loading overlay, which goes away before either callback. False when none has started.
bool Start(StoreProductType product, const PurchaseGrant& grant, PurchaseSuccessHandler success,
           PurchaseFailureHandler fail);
// Tells the player of a failure, unless it was their own choice.
void ShowFailure(PurchaseFailureReason reason);
// Marks the player as having paid once more. Reports that ask for a first purchase come before this.
void CountPurchase();
// The level being played, or -1.
int ReportedLevel();
void ReportPurchased(const PurchaseNotice& notice, float priceDollar, int listPosition = 0);
void ReportCoinsEarned(const PurchaseNotice& notice, const std::string& source);

}  // namespace PurchaseFlow

// Follows the player through one offer, from seeing it to buying or leaving it, and sends the reports of each step.
struct PurchaseFunnel {
  // The offer has appeared in a popup of its own.
  void Shown();
  void ButtonClicked() const;
  // Reports a cancel, and shows any other failure.
  void Failed(PurchaseFailureReason reason);
  // The reports of the sale, up to its confirmation.
  void Confirmed(const PurchaseNotice& notice, const std::string& source);
  // All of a successful purchase: Confirmed, CountPurchase and the conversion.
  void Purchased(const PurchaseNotice& notice, CoinPurchasedProductType product, const std::string& source);
  void Conversion(int coins, PurchaseReachedStep step) const;
  // Reports how far the player got, unless they bought.
  void Closed() const;

  PurchaseTypeOfPopup kind = PurchaseTypeOfPopup::Regular_Coin_Store;
  float priceDollar = 0;
  PurchaseReachedStep reachedStep = PurchaseReachedStep::PopupOpened;
  DateTime openedAt = Clock::Now();

  // Only the coin rows of the shop set these: their product, and their place in the list from 0 and from 1.
  int productIndex = 0;
  int listIndex = 0;
  int listPosition = 0;
};

}  // namespace Fizzgrove
