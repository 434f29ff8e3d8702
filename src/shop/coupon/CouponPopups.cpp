/*
 * Picks the picture that matches a discount, and times the popup that celebrates a coupon.
 */
#include "shop/coupon/CouponPopups.h"

#include "data/PlayerDataManager.h"
#include "shop/ShopWidgets.h"

namespace Fizzgrove {
namespace {

constexpr float kShowSeconds = 1.5f;

}  // namespace

void ShowCouponOf(const Behaviour& screen, int discount) {
  // There is no third picture: any value but the small discount shows Coupon50.
  const bool isSmall = discount == PlayerDataManager::kSmallDiscount;
  SetActive(screen.Find("Coupon20"), isSmall);
  SetActive(screen.Find("Coupon50"), !isSmall);
}

void PopupCouponEffect::Init(int discount) {
  ShowCouponOf(*this, discount);
  StartRoutine(EndEffect());
}

Routine PopupCouponEffect::EndEffect() {
  co_await WaitSeconds(kShowSeconds);
  ShopWidgets::CloseWhenOnTop(*this);
}

}  // namespace Fizzgrove
