#pragma once

#include "ads/AdsEventType.h"

namespace Fizzgrove {

// Says how often an interstitial may show.
class IInterstitialAdConditionManager {
 public:
  virtual ~IInterstitialAdConditionManager() = default;

  // `level` is the player's current level.
  virtual bool IsAvailable(AdsEventType adsEventType, int level) = 0;
  // Restarts the counters of a place after an interstitial has shown there.
  virtual void ResetCondition(AdsEventType adsEventType) = 0;
};

}  // namespace Fizzgrove
