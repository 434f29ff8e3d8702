/*
 * Plays a whole purchase through on the desktop, from the player's answer to the game's
 * acknowledgement. InitiatePurchase opens the sheet, Charge writes the purchase to the ledger, and
 * Deliver hands it to the listener. It stays pending in the ledger until ConfirmPendingPurchase
 * removes it, and whatever is still pending is delivered again after the next initialisation.
 * Results go through AnswerLater or a delayed call, so the listener is not called from inside its
 * own request.
 */
#include "platform/store/SandboxStore.h"

#include <algorithm>

#include "engine/Engine.h"
#include "platform/store/StoreSheet.h"

namespace platform {

using namespace engine;

namespace {

std::filesystem::path LedgerFile() { return Application::DataPath() / "sandbox-store.json"; }

// The ledger holds the products owned, some 40 at the most, and the purchases not yet delivered, which wait for the
// player one at a time: a few KB.
constexpr std::size_t kMostLedgerBytes = 1 << 20;

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
  return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

IStore& Store() {
  static auto* const store = new SandboxStore;  // Outlives the engine's table of objects.
  return *store;
}

void SandboxStore::Initialize(const std::vector<ProductDefinition>& products, Ref<IStoreListener> listener) {
  listener_ = listener;
  // The products are captured by value, since the caller's list may be gone when this runs.
  AnswerLater({this, [this, products] { FinishInitializing(products); }});
}

void SandboxStore::FinishInitializing(const std::vector<ProductDefinition>& products) {
  if (!listener_) return;
  if (Settings::Flag("store.failStart")) {
    return listener_->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
  }
  definitions_ = products;
  // A product without a positive price is dropped, so ProductOf does not find it and buying it
  // fails as unavailable.
  std::erase_if(definitions_, [](const ProductDefinition& product) { return product.listPriceCents <= 0; });
  // If the file yields no ledger, the store starts with an empty one.
  ledger_ = Json::Parse<Ledger>(Files::ReadKept(LedgerFile(), kMostLedgerBytes).value_or("")).value_or(Ledger());
  listener_->OnStoreInitialized();
  // This loops over a copy because Deliver may confirm the purchase, which erases it from
  // ledger_.pending. The listener has heard by now that the store is ready.
  for (const Transaction& transaction : std::vector(ledger_.pending)) Deliver(transaction);
}

StoreProduct SandboxStore::ProductOf(const std::string& productId) const {
  StoreProduct product;
  product.id = productId;
  const auto definition = std::ranges::find(definitions_, productId, &ProductDefinition::id);
  // An unknown id comes back with availableToPurchase still false, which is what makes
  // InitiatePurchase refuse it.
  if (definition == definitions_.end()) return product;
  product.title = definition->title;
  product.kind = definition->kind;
  // 499 cents become 4.99, shown as "$4.99".
  product.localizedPrice = definition->listPriceCents / 100.0;
  product.localizedPriceString = fmt::format("${:.2f}", product.localizedPrice);
  product.isoCurrencyCode = "USD";
  product.availableToPurchase = !Contains(Settings::List("store.unavailable"), productId);
  product.owned = Contains(ledger_.owned, productId);
  return product;
}

std::vector<StoreProduct> SandboxStore::Products() const {
  std::vector<StoreProduct> products;
  for (const ProductDefinition& definition : definitions_) products.push_back(ProductOf(definition.id));
  return products;
}

void SandboxStore::InitiatePurchase(const std::string& productId) {
  const StoreProduct product = ProductOf(productId);
  if (!product.availableToPurchase) return Fail(product, PurchaseFailureReason::ProductUnavailable);
  // Only non-consumables enter the owned list, so a consumable can be bought again even while an
  // earlier purchase of it is pending.
  if (product.owned) return Fail(product, PurchaseFailureReason::DuplicateTransaction);
  // One sheet at a time. Nothing here clears sheet_, so this relies on the Ref testing false once
  // the sheet is destroyed.
  if (sheet_) return Fail(product, PurchaseFailureReason::ExistingPurchasePending);
  AskPlayer(product);
}

void SandboxStore::AskPlayer(const StoreProduct& product) {
  sheet_ =
      StoreSheet::Show(product, {this, [this, product](bool confirmed) {
                                   confirmed ? Charge(product) : Fail(product, PurchaseFailureReason::UserCancelled);
                                 }});
}

// Saves the purchase before it schedules the delivery, so a paid purchase survives if the game
// quits in between.
void SandboxStore::Charge(const StoreProduct& product) {
  const std::string outcome = Settings::Text("store.outcome");
  if (outcome == "fail") return Fail(product, PurchaseFailureReason::PaymentDeclined);
  if (outcome == "duplicate") return Fail(product, PurchaseFailureReason::DuplicateTransaction);

  // Kept to undo the count, the pending entry and the ownership together if the save fails.
  const Ledger before = ledger_;
  // The count is saved with the ledger and keeps ids apart within one second: after 7 purchases
  // the next id ends in "-8".
  const Transaction transaction{fmt::format("sandbox-{}-{}", Clock::UtcNow().UnixSeconds(), ++ledger_.purchaseCount),
                                product.id};
  ledger_.pending.push_back(transaction);
  if (product.kind == ProductKind::NonConsumable) ledger_.owned.push_back(product.id);
  if (!SaveLedger()) {
    ledger_ = before;
    return Fail(product, PurchaseFailureReason::Unknown);
  }

  const Action<> deliver{this, [this, transaction] {
                           Deliver(transaction);
                           // The second delivery carries the same transaction id, even if the
                           // first was already completed.
                           if (Settings::Flag("store.deliverTwice")) Deliver(transaction);
                         }};
  if (const auto delay = static_cast<float>(Settings::Number("store.deliveryDelaySeconds", 0, {0, 600})); delay > 0) {
    Tweens::DelayedCall(this, delay, deliver).SetUnscaled();
  } else {
    AnswerLater(deliver);
  }
}

// Looks the product up afresh and adds the transaction's id and its JSON as the receipt. Any
// answer but Complete leaves the purchase pending, for the listener to confirm later by id.
void SandboxStore::Deliver(const Transaction& transaction) {
  StoreProduct product = ProductOf(transaction.productId);
  product.transactionId = transaction.id;
  product.receipt = Json::Write(transaction);
  if (listener_ && listener_->ProcessPurchase(product) == PurchaseProcessingResult::Complete) {
    ConfirmPendingPurchase(transaction.id);
  }
}

void SandboxStore::ConfirmPendingPurchase(const std::string& transactionId) {
  // Leaving before the erase keeps the purchase in the ledger, so the next initialisation delivers
  // it again.
  if (Settings::Flag("store.loseAcknowledgements")) return;
  std::erase_if(ledger_.pending, [&](const Transaction& transaction) { return transaction.id == transactionId; });
  SaveLedger();
}

void SandboxStore::Fail(const StoreProduct& product, PurchaseFailureReason reason) {
  // Product and reason are captured by value, as the caller's product may be a local that is gone
  // by then.
  AnswerLater({listener_, [listener = listener_, product, reason] { listener->OnPurchaseFailed(product, reason); }});
}

bool SandboxStore::CanRestore() const { return Settings::Flag("store.canRestore"); }

void SandboxStore::RestoreTransactions(Action<bool> onDone) {
  // Reports success without delivering anything; what the player owns shows in the `owned` flag of
  // Products.
  AnswerLater({this, [onDone] { onDone.Answer("a restore", true); }});
}

bool SandboxStore::SaveLedger() const { return Files::Write(LedgerFile(), Json::Write(ledger_, 2)); }

}  // namespace platform
