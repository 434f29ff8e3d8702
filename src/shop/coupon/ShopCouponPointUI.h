#pragma once

#include "frame/InjectableBehaviour.h"

namespace Fizzgrove {

class IGameEventManager;
class PopupShopCoin;

// The coin shop's bar of coupon points, with the coupon that they lead to. After a purchase the points fly in, the bar
// grows, and a full bar brings the coupon and its prices.
class ShopCouponPointUI : public InjectableBehaviour {
 public:
  void Awake() override;

  void Initialize(Ref<PopupShopCoin> shop) { _popupShop = shop; }
  void UpdateUI();
  void UpdateCouponButtonState();
  void SetCouponPointUI(float barValue, int points);

  void PlayCouponPointEffect(Ref<SceneObject> from);
  void ResetCouponPoint();
  void PlayCouponPointSliderEffect();
  void PlayCouponPointTextEffect(int points);
  void OnClickCouponPoint();

 private:
  void OnBarFilled();

  Ref<PopupShopCoin> _popupShop;
  Ref<Image> _couponPointSlider;
  Ref<SceneObject> _couponPointEffectEndPosition;
  Tween textEffect_;
  Inject<IGameEventManager> events_;
};

}  // namespace Fizzgrove
