#pragma once

#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "platform/store/Store.h"

namespace platform {

// The desktop's store: it asks on a sheet of its own and charges nothing. Like a real one it remembers, in a file,
// what the player owns and which paid purchases the game has not acknowledged.
//
// Settings under "store" make it misbehave, for tests. They are read when they matter, so a run may change them.
//   canRestore            whether it restores on request
//   failStart             initialisation fails
//   unavailable           a list of product ids that cannot be bought
//   outcome               "fail" or "duplicate": how a confirmed purchase ends instead
//   deliveryDelaySeconds  the time from the charge to the delivery
//   deliverTwice          each purchase is delivered a second time
//   loseAcknowledgements  purchases stay pending, as if the game had been killed before it answered
class SandboxStore : public engine::Object, public IStore {
 public:
  void Initialize(const std::vector<ProductDefinition>& products, engine::Ref<IStoreListener> listener) override;
  std::vector<StoreProduct> Products() const override;
  void InitiatePurchase(const std::string& productId) override;
  void ConfirmPendingPurchase(const std::string& transactionId) override;
  bool CanRestore() const override;
  void RestoreTransactions(engine::Action<bool> onDone) override;

 private:
  struct Transaction {
    std::string id;
    std::string productId;
    void Describe(engine::JsonFields& field) { field("id", id)("productId", productId); }
  };
  struct Ledger {
    int purchaseCount = 0;
    std::vector<Transaction> pending;
    std::vector<std::string> owned;
    void Describe(engine::JsonFields& field) {
      field("purchaseCount", purchaseCount)("pending", pending)("owned", owned);
    }
  };

  StoreProduct ProductOf(const std::string& productId) const;
  void FinishInitializing(const std::vector<ProductDefinition>& products);
  void AskPlayer(const StoreProduct& product);
  void Charge(const StoreProduct& product);
  void Deliver(const Transaction& transaction);
  void Fail(const StoreProduct& product, PurchaseFailureReason reason);
  bool SaveLedger() const;

  std::vector<ProductDefinition> definitions_;
  engine::Ref<IStoreListener> listener_;
  engine::Ref<engine::Object> sheet_;
  Ledger ledger_;
};

}  // namespace platform
