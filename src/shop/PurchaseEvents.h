#pragma once

#include <vector>

#include "platform/store/Store.h"
#include "shop/StoreProductType.h"

namespace Fizzgrove {

// What the store's purchase flow tells the event bus.

struct InAppPurchasedEvent {
  StoreProductType ProductType = StoreProductType::None;
  platform::StoreProduct Product;
};

struct InAppPurchaseFailedEvent {
  StoreProductType ProductType = StoreProductType::None;
  platform::StoreProduct Product;
  platform::PurchaseFailureReason FailureReason = {};
};

struct InAppRestoredEvent {
  std::vector<platform::StoreProduct> Products;
};

}  // namespace Fizzgrove
