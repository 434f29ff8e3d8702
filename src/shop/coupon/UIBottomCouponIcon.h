#pragma once

#include "frame/InjectableBehaviour.h"

namespace Fizzgrove {

class IGameEventManager;
struct InAppPurchasedEvent;
struct SaleCouponEffectSequenceDoneEvent;

// The badge outside the shop that shows a held coupon.
class UIBottomCouponIcon : public InjectableBehaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void UpdateUI();

 private:
  void OnSaleCouponEffectSequenceDone(const SaleCouponEffectSequenceDoneEvent&) { UpdateUI(); }
  void OnInAppPurchased(const InAppPurchasedEvent&);

  Inject<IGameEventManager> events_;
};

}  // namespace Fizzgrove
