#pragma once

#include "ui/Popup.h"

namespace Fizzgrove {

// Shows the one of a screen's two pictures, "Coupon20" and "Coupon50", that has this discount.
void ShowCouponOf(const Behaviour& screen, int discount);

// Celebrates a new coupon for a moment, then closes by itself.
class PopupCouponEffect : public Popup {
 public:
  void Init(int discount);

 private:
  Routine EndEffect();
};

// Explains coupon points.
class PopupCouponPoint : public Popup {};

}  // namespace Fizzgrove
