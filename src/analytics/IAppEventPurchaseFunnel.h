#pragma once

#include "analytics/AppEventTypes.h"

namespace Fizzgrove {

// A real-money offer that reports how far the player got towards buying it.
class IAppEventPurchaseFunnel {
 public:
  virtual ~IAppEventPurchaseFunnel() = default;

  virtual void SendAppEventPurchaseFunnel(int beforeCoin, PurchaseReachedStep step) = 0;
};

}  // namespace Fizzgrove
