#pragma once

#include "analytics/AppEventTypes.h"

namespace Fizzgrove {

// A popup that offers a rewarded ad and reports how far the player got towards watching it.
class IAppEventAdWatchingFunnel {
 public:
  virtual ~IAppEventAdWatchingFunnel() = default;

  virtual void SetAdCompletedStepReached(AdCompletedStepReached step) = 0;
  virtual void SendAppEventAdWatchingFunnel(int beforeLife, AdCompletedStepReached step) = 0;
};

}  // namespace Fizzgrove
