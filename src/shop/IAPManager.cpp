/*
 * Registers the products with the store, quotes prices, starts purchases and settles what is
 * delivered. A purchase runs from BuyProduct, which writes the offer to disk and keeps the
 * callbacks in memory, to ProcessPurchase, which waits for the player data and then relies on
 * Settle. Settle marks the transaction, grants the contents, books the revenue, fires the event
 * and commits, in that order. After a restart the offer is still on record but the callbacks are
 * gone, so the goods arrive without them.
 */
#include "shop/IAPManager.h"

#include <algorithm>

#include "analytics/AppEventManager.h"
#include "analytics/AttributionManager.h"
#include "data/CurrentLevelCache.h"
#include "data/PlayerDataManager.h"
#include "frame/BurstGameSettings.h"
#include "frame/IGameEventManager.h"
#include "frame/texts/LocalizingStringManager.h"
#include "platform/analytics/Attribution.h"
#include "shop/IPurchaseHistoryManager.h"
#include "shop/PurchaseEvents.h"
#include "shop/PurchaseFunnel.h"
#include "shop/coinshop/ShopCatalogue.h"

namespace Fizzgrove {
namespace {

constexpr const char* kSettledKey = "SettledTransactions";
// Bounds the stored list: the 101st id pushes out the oldest, which sits at the front.
constexpr size_t kSettledToRemember = 100;
constexpr float kCentsPerDollar = 100;

// Holds what the product was last offered as, from before the store is asked until the purchase is delivered: a
// delivery that comes late, even in a later run, still finds it. The delivery forgets it in the same write as the
// grant, so a later and separate purchase of the product is not granted the contents of an old offer.
std::string OfferKey(const std::string& storeProductId) { return "PurchaseOffer_" + storeProductId; }

// False when the transaction has been settled before.
bool MarkSettled(const std::string& transactionId) {
  using Ids = std::vector<std::string>;
  // A list that does not parse counts as empty, so the delivery goes on and starts a new one.
  Ids settled = Json::Parse<Ids>(Prefs::Protected().GetString(kSettledKey)).value_or(Ids());
  if (std::ranges::find(settled, transactionId) != settled.end()) return false;
  if (settled.size() >= kSettledToRemember) settled.erase(settled.begin());
  settled.push_back(transactionId);
  Prefs::Protected().SetString(kSettledKey, Json::Write(settled));
  return true;
}

bool IsDigit(char32_t letter) { return letter >= '0' && letter <= '9'; }

bool IsPlayerLoaded() { return PlayerDataManager::Instance().IsLoaded(); }

}  // namespace

// Price is a text of whole cents, so "499" gives 499 / 100 = 4.99. A text that is no number gives
// 0.
float IAPManager::ProductInfo::PriceDollar() const {
  return static_cast<float>(Strings::ToInt(Price).value_or(0)) / kCentsPerDollar;
}

void IAPManager::Awake() {
  SingletonBehaviour::Awake();
  Initialize();
}

// A row without a title text is registered under its id instead. The flags are reset before the
// store is called, so an answer that comes during the call is not overwritten.
void IAPManager::Initialize() {
  std::vector<platform::ProductDefinition> products;
  for (const ProductInfo& row : ProductTable) {
    const auto title = LocalizingStringManager::FindText(ShopCatalogue::TitleKeyOf(row.StoreProductType));
    products.push_back({row.Id, row.ProductType, title.value_or(row.Id), Strings::ToInt(row.Price).value_or(0)});
  }
  Initializing = true;
  IsStoreInitialized = IsStoreInitFailed = false;
  platform::Store().Initialize(products, this);
}

void IAPManager::OnStoreInitialized() {
  Initializing = IsStoreInitFailed = false;
  // Has to be set before RestorePurchases, which returns at once while it is false.
  IsStoreInitialized = true;
  RestorePurchases();
}

void IAPManager::OnInitializeFailed(platform::InitializationFailureReason reason) {
  Initializing = IsStoreInitialized = false;
  IsStoreInitFailed = true;
  if (reason == platform::InitializationFailureReason::AppNotKnown) {
    Log::Error("Is your App correctly uploaded on the relevant publisher console?");
  }
}

// ---- Products and prices

std::string IAPManager::GetProductId(StoreProductType type) {
  // A type past the end of the table gives an empty id here, where GetProductInfo would throw from
  // at().
  return static_cast<size_t>(type) < ProductTable.size() ? GetProductInfo(type).Id : "";
}

const IAPManager::ProductInfo& IAPManager::GetProductInfo(StoreProductType type) {
  return ProductTable.at(static_cast<size_t>(type));
}

const IAPManager::ProductInfo& IAPManager::GetProductInfo(const std::string& storeProductId) {
  const auto row = std::ranges::find(ProductTable, storeProductId, &ProductInfo::Id);
  return row != ProductTable.end() ? *row : GetProductInfo(StoreProductType::None);
}

// Answers with a copy because the list it searches is local to this call.
std::optional<StoreProduct> IAPManager::FindProduct(const std::string& storeProductId) const {
  if (!IsStoreInitialized) return std::nullopt;
  const std::vector<StoreProduct> products = platform::Store().Products();
  const auto found = std::ranges::find(products, storeProductId, &StoreProduct::id);
  return found != products.end() ? std::optional(*found) : std::nullopt;
}

std::string IAPManager::GetProductPrice(StoreProductType type) const {
  const std::string id = GetProductId(type);
  if (const auto product = FindProduct(id)) return product->localizedPriceString;
  // Once the store is ready, a product it does not list gets an empty text. Before that, the table
  // gives "4.99" without a currency sign.
  return IsStoreInitialized || id.empty() ? "" : fmt::format("{}", GetProductInfo(type).PriceDollar());
}

std::string IAPManager::GetPrettyLocalizedPriceString(const std::string& price) {
  // Works on decoded letters because a currency sign can take several bytes: in "€4.99" the first
  // digit is letter 1 but byte 3, and the result is "€ 4.99". Only a single sign directly before a
  // digit qualifies, so "US$4.99" and "4.99 €" come back unchanged.
  const std::u32string letters = Strings::Decode(price);
  if (letters.size() < 2 || IsDigit(letters[0]) || !IsDigit(letters[1])) return price;
  return std::string(price).insert(price.find_first_of("0123456789"), " ");
}

std::string IAPManager::PriceLabel(StoreProductType type) const {
  // The table is in US cents, hence the fixed dollar sign until the store supplies its own text.
  return IsStoreInitialized ? GetPrettyLocalizedPriceString(GetProductPrice(type)) : "$" + GetProductPrice(type);
}

bool IAPManager::AvailableToPurchaseProduct(StoreProductType type) const {
  const auto product = FindProduct(GetProductId(type));
  return product && product->availableToPurchase;
}

// ---- Buying

bool IAPManager::BuyProduct(StoreProductType type, const PurchaseGrant& grant, PurchaseSuccessHandler success,
                            PurchaseFailureHandler fail) {
  if (!BuyProduct(GetProductId(type), grant, std::move(success), std::move(fail))) return false;
  AttributionManager::AppEventLog(AttributionLogType::PurchaseInitiated);
  return true;
}

bool IAPManager::BuyProduct(const std::string& storeProductId, const PurchaseGrant& grant,
                            PurchaseSuccessHandler success, PurchaseFailureHandler fail) {
  const auto product = FindProduct(storeProductId);
  if (!product) return false;
  // The order matters from here on: the offer is on disk and the callbacks are in place before
  // InitiatePurchase, so even an immediate answer finds both. Buying the same product again
  // replaces both.
  Prefs::Protected().SetString(OfferKey(storeProductId), Json::Write(grant));
  if (!Prefs::Commit()) return false;  // Take no money for what could not be kept.

  callbacks_[storeProductId] = {std::move(success), std::move(fail)};
  platform::Store().InitiatePurchase(storeProductId);
  AppEventManager::Instance().SendAppEventPurchaseInitiated(product->localizedPrice, product->isoCurrencyCode,
                                                            storeProductId);
  return true;
}

// Removes the entry before anyone uses it, so a callback that buys the same product again can
// store a new entry without it being erased afterwards. With no entry, the result is a default
// pair.
IAPManager::Callbacks IAPManager::TakeCallbacks(const std::string& storeProductId) {
  const auto taken = callbacks_.extract(storeProductId);
  return taken ? taken.mapped() : Callbacks();
}

void IAPManager::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) {
  const Callbacks callbacks = TakeCallbacks(product.id);
  events_->Fire(InAppPurchaseFailedEvent{GetProductInfo(product.id).StoreProductType, product, reason});
  callbacks.fail.Answer("a purchase", reason);
}

void IAPManager::RestorePurchases() {
  if (!IsStoreInitialized || !platform::Store().CanRestore()) return;
  // The event is fired whatever the success flag says. Products() also holds items that are merely
  // on sale, so those not owned are taken out first.
  platform::Store().RestoreTransactions({this, [this](bool) {
                                           InAppRestoredEvent restored{platform::Store().Products()};
                                           std::erase_if(restored.Products, std::not_fn(&StoreProduct::owned));
                                           events_->Fire(restored);
                                         }});
}

// ---- Settling a delivery

platform::PurchaseProcessingResult IAPManager::ProcessPurchase(const StoreProduct& product) {
  using enum platform::PurchaseProcessingResult;
  // Nothing can be granted before the player data is loaded, so an early delivery is answered
  // Pending and finished by the routine. A failed commit is answered Pending too.
  if (IsPlayerLoaded()) return Settle(product) ? Complete : Pending;
  StartRoutine(SettleOnceLoaded(product));
  return Pending;
}

// Takes the product by value because the routine outlives the ProcessPurchase call that lent the
// reference. The confirmation at the end closes the transaction that was left Pending.
Routine IAPManager::SettleOnceLoaded(StoreProduct product) {
  co_await WaitUntil(IsPlayerLoaded);
  if (Settle(product)) platform::Store().ConfirmPendingPurchase(product.transactionId);
}

// The mark, the grant and the history reach the disk in one write, so a kill leaves all of them or none. True once
// they have, when the store may forget the purchase.
bool IAPManager::Settle(const StoreProduct& product) {
  // A repeated delivery skips the grant but still reaches the commit below, so a write that failed
  // the first time gets another try.
  if (MarkSettled(product.transactionId)) {
    const StoreProductType type = GetProductInfo(product.id).StoreProductType;
    CurrentLevelCache::IAPProductStack.push(static_cast<int>(type));
    Grant(product);
    Book(product);
    events_->Fire(InAppPurchasedEvent{type, product});
  }
  return Prefs::Commit();
}

void IAPManager::Grant(const StoreProduct& product) {
  const StoreProductType type = GetProductInfo(product.id).StoreProductType;
  const auto& player = PlayerDataManager::Instance();
  // Read before Apply and the callback can change the player: 100 coins before and 350 after make
  // a notice of 250 gained. The pay count is compared in the same way, so a callback that has
  // already raised it is not counted twice.
  const int coinsBefore = player.Coin;
  const int payCountBefore = player.PayCount();

  // No offer is on record for a purchase that was paid before a reinstall.
  const auto offer = Json::Parse<PurchaseGrant>(Prefs::Protected().GetString(OfferKey(product.id)));
  Prefs::Protected().Delete(OfferKey(product.id));
  // What was promised when the purchase began wins over the catalogue, which is used only when no
  // offer can be read.
  offer.value_or(ShopCatalogue::GrantOf(type)).Apply();

  const PurchaseNotice notice{product, coinsBefore, player.Coin - coinsBefore};
  // Runs after the goods are in, so the notice can state the gain. The pay count, the booking and
  // the commit still have to follow it, hence the guard.
  Errors::Guard([&] { TakeCallbacks(product.id).success.Answer("a purchase", notice); });
  // Counting is the offer's part, so it is made up for when the offer is no longer there to do it.
  if (offer && player.PayCount() == payCountBefore) PurchaseFlow::CountPurchase();
}

// The one place where a purchase's revenue is reported.
void IAPManager::Book(const StoreProduct& product) {
  // The history uses the table's dollars, so purchases made in different currencies can be summed;
  // the attribution event carries the store's own price and currency. RecordPurchaseHistory does
  // not touch the total, which is why it is raised here before saving.
  const float dollars = GetProductInfo(product.id).PriceDollar();
  history_->RecordPurchaseHistory(product.id, dollars);
  history_->PayTotalDollar += dollars;
  history_->SavePurchaseHistory();
  platform::Attribution().TrackEvent({.token = BurstGameSettings::AttributionPurchaseToken(),
                                      .kind = "Revenue",
                                      .revenue = {{product.localizedPrice, product.isoCurrencyCode}},
                                      .transactionId = product.receipt});
}

}  // namespace Fizzgrove
