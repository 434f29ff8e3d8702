#pragma once

#include "ads/crosspromotion/CrossPromotionCallbacks.h"
#include "ads/layer/AdType.h"

namespace Kestrel::Ads {

// The cross-promotion service numbers its ad types in its own way.
constexpr CrossPromotion::AdType ToPromotionType(AdType adType) {
  switch (adType) {
    case AdType::Banner: return CrossPromotion::AdType::Banner;
    case AdType::Interstitial: return CrossPromotion::AdType::Interstitial;
    case AdType::Reward: return CrossPromotion::AdType::Reward;
    default: return CrossPromotion::AdType::None;
  }
}

inline CrossPromotion::AdEvents PromotionEvents(AdType adType) {
  return CrossPromotion::CrossPromotionCallbacks.Of(ToPromotionType(adType));
}

}  // namespace Kestrel::Ads
