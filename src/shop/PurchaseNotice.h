#pragma once

#include "engine/core/Action.h"
#include "platform/store/Store.h"

namespace Fizzgrove {

using platform::PurchaseFailureReason;
using platform::StoreProduct;

// A purchase whose contents the player has just received.
struct PurchaseNotice {
  StoreProduct product;
  int coinsBefore = 0;
  int coinsGained = 0;
};

using PurchaseSuccessHandler = engine::Action<const PurchaseNotice&>;
using PurchaseFailureHandler = engine::Action<PurchaseFailureReason>;

}  // namespace Fizzgrove
