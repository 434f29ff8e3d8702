/*
 * Maps an ad type to references to its five events, so a controller can raise them without knowing
 * its type. The references point into this object, which must outlive every AdEvents taken from
 * it.
 */
#include "ads/crosspromotion/CrossPromotionCallbacks.h"

#include <stdexcept>

namespace Kestrel::CrossPromotion {

AdEvents CrossPromotionInternalCallbacks::Of(AdType adType) {
  switch (adType) {
    case AdType::Banner:
      // The order must follow the fields of AdEvents. Three of them have the same type, so
      // swapping those would still build but announce the wrong step.
      return {OnBannerLoadedEvent, OnBannerLoadFailedEvent, OnBannerDisplayFinishedEvent, OnBannerDisplayClosedEvent,
              OnBannerFallbackEvent};
    case AdType::Interstitial:
      return {OnInterstitialLoadedEvent, OnInterstitialLoadFailedEvent, OnInterstitialDisplayFinishedEvent,
              OnInterstitialDisplayClosedEvent, OnInterstitialFallbackEvent};
    case AdType::Reward:
      return {OnRewardLoadedEvent, OnRewardLoadFailedEvent, OnRewardDisplayFinishedEvent, OnRewardDisplayClosedEvent,
              OnRewardFallbackEvent};
    default: throw std::invalid_argument("An ad without a type has no events.");
  }
}

}  // namespace Kestrel::CrossPromotion
