#pragma once

#include <string>
#include <vector>

#include "engine/core/Action.h"

namespace platform {

enum class ProductKind { Consumable, NonConsumable };

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,  // a non-consumable that the player owns already
  Unknown,
};

// A product that the game wants to sell.
struct ProductDefinition {
  std::string id;
  ProductKind kind = ProductKind::Consumable;
  // For a store that has no catalogue of its own.
  std::string title;
  int listPriceCents = 0;
};

// A product as the store describes it.
struct StoreProduct {
  std::string id;
  std::string title;
  ProductKind kind = ProductKind::Consumable;
  double localizedPrice = 0;
  std::string localizedPriceString;
  std::string isoCurrencyCode;
  bool availableToPurchase = false;
  bool owned = false;
  // Set when it is delivered.
  std::string transactionId;
  std::string receipt;
};

enum class PurchaseProcessingResult { Complete, Pending };

// Hears the store's answers. None comes inside the call that asked.
class IStoreListener {
 public:
  virtual ~IStoreListener() = default;
  virtual void OnStoreInitialized() = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  // A paid purchase. It is delivered again at every start until it is answered as complete or confirmed.
  virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
  virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

// The device's in-app purchase service.
class IStore {
 public:
  virtual ~IStore() = default;
  virtual void Initialize(const std::vector<ProductDefinition>& products, engine::Ref<IStoreListener> listener) = 0;
  // Empty until it is initialised.
  virtual std::vector<StoreProduct> Products() const = 0;
  virtual void InitiatePurchase(const std::string& productId) = 0;
  virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
  // Not every store restores on request.
  virtual bool CanRestore() const = 0;
  virtual void RestoreTransactions(engine::Action<bool> onDone) = 0;
};

// This platform's store.
IStore& Store();

}  // namespace platform
