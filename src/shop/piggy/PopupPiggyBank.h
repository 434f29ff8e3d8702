#pragma once

#include "shop/PurchaseFunnel.h"
#include "ui/Popup.h"

namespace Fizzgrove {

// Shows what the piggy bank holds and, from 150 coins on, sells all of it. Attribute: maxCoin, the bar's full value.
class PopupPiggyBank : public Popup {
 public:
  static constexpr int kLeastCoinsToBuy = 150;

  void Configure(const Properties& properties) override;
  void Awake() override;
  void OnEnable() override;
  // The buy button.
  void OnEventOK() override;

  void Init();
  void ChangeEx();

 private:
  void ShowCoins();
  void OnPurchaseSuccess(const PurchaseNotice& notice);
  void OnPurchaseFailed(PurchaseFailureReason reason) { PurchaseFlow::ShowFailure(reason); }

  int _maxCoin = 300;
};

}  // namespace Fizzgrove
