/*
 * Keeps a badge in step with the coupon in the player data by listening for purchases and for the
 * end of the coupon bar's sequence.
 */
#include "shop/coupon/UIBottomCouponIcon.h"

#include "data/PlayerDataManager.h"
#include "frame/IGameEventManager.h"
#include "shop/PurchaseEvents.h"
#include "shop/coupon/CouponPopups.h"

namespace Fizzgrove {

void UIBottomCouponIcon::OnEnable() {
  events_->RegisterEvent(this, &UIBottomCouponIcon::OnSaleCouponEffectSequenceDone);
  events_->RegisterEvent(this, &UIBottomCouponIcon::OnInAppPurchased);
  // Events fired while the badge was disabled went unheard, so it catches up here.
  UpdateUI();
}

void UIBottomCouponIcon::OnDisable() {
  events_->UnregisterEvent(this, &UIBottomCouponIcon::OnSaleCouponEffectSequenceDone);
  events_->UnregisterEvent(this, &UIBottomCouponIcon::OnInAppPurchased);
}

void UIBottomCouponIcon::UpdateUI() {
  const auto& player = PlayerDataManager::Instance();
  ShowCouponOf(*this, player._currentSalePrice);
  SetActive(Require("Held"), player.GetSaleCoupon());
}

// A purchase that brings no points plays no sequence, but it still spends the coupon.
void UIBottomCouponIcon::OnInAppPurchased(const InAppPurchasedEvent&) {
  // While a coupon is held, the badge waits for the sequence's event instead.
  if (!PlayerDataManager::Instance().GetSaleCoupon()) UpdateUI();
}

}  // namespace Fizzgrove
