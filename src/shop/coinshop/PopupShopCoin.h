#pragma once

#include <vector>

#include "ui/Popup.h"

namespace Fizzgrove {

class ItemsShopCoinItem;
class ItemsShopCoinPackageGroup;
class ShopCouponPointUI;

// The coin shop: bundles, coin packs, the coupon bar and free coins. It is a popup, and also the lobby's shop panel.
// Attribute: isLobby.
class PopupShopCoin : public Popup {
 public:
  // Where bought coins fly when they do not go to the coin counter layer.
  Ref<SceneObject> LobbyCoinEndPos;

  void Configure(const Properties& properties) override;
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnEventClose() override;

  // Brings the coupon bar and all prices up to date.
  void Refresh();
  void SetPrices();
  // Shows the struck normal prices while a coupon is held.
  void SetSalePrice();
  void UpdateCouponPointUI();
  void PlayCouponPointEffect(Ref<SceneObject> from);
  // Coupon points have been added outside the shop.
  void OnCollectEventEffectFinished();
  // A flight leaves the coin counter under the popups, but the shop wants it seen.
  void RaiseCoinCounter() const;

  // Flies coins from a row or a card to the counter, and then the coupon points from their badge to the bar. Any of the
  // three may be missing.
  static void FlyBoughtCoins(Ref<PopupShopCoin> shop, Ref<SceneObject> from, int coins, Ref<SceneObject> pointBadge);

 private:
  void OnBoughtCoinsLanded(Ref<SceneObject> pointBadge);
  void FillCoinRows();
  void PlaceCoinCounterAfterClose() const;

  Ref<ShopCouponPointUI> _couponPointUI;
  Ref<ItemsShopCoinPackageGroup> _coinPackageGroup;
  std::vector<Ref<ItemsShopCoinItem>> _shopCoinItems;
  bool started_ = false;
  bool _isLobby = false;
  bool _isInitIAP = false;
  bool _hideCurrencyMenuOnClose = true;
};

}  // namespace Fizzgrove
