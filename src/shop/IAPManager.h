#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "frame/SingletonBehaviour.h"
#include "shop/PurchaseGrant.h"
#include "shop/PurchaseNotice.h"
#include "shop/StoreProductType.h"

namespace Fizzgrove {

class IGameEventManager;
class IPurchaseHistoryManager;

// The game's one door to the store. It knows the products and their prices, starts purchases, and settles those that
// the store delivers: each is granted exactly once, and is acknowledged only when the grant is safely on disk.
class IAPManager : public SingletonBehaviour<IAPManager>, public platform::IStoreListener {
 public:
  using StoreProductType = Fizzgrove::StoreProductType;

  struct ProductInfo {
    std::string Id;
    Fizzgrove::StoreProductType StoreProductType;
    platform::ProductKind ProductType;
    std::string Price;  // US cents

    float PriceDollar() const;
  };

  static const std::array<ProductInfo, kStoreProductCount> ProductTable;

  bool Initializing = false;
  bool IsStoreInitialized = false;
  bool IsStoreInitFailed = false;

  void Awake() override;
  void Initialize();

  static std::string GetProductId(StoreProductType type);
  static const ProductInfo& GetProductInfo(StoreProductType type);
  // The None row for an unknown id.
  static const ProductInfo& GetProductInfo(const std::string& storeProductId);
  // The store's price text, or "4.99" from the table until the store is ready.
  std::string GetProductPrice(StoreProductType type) const;
  // Puts a blank after a leading currency sign.
  static std::string GetPrettyLocalizedPriceString(const std::string& price);
  // The price as a buy button shows it, with a currency sign whether or not the store is ready.
  std::string PriceLabel(StoreProductType type) const;
  bool AvailableToPurchaseProduct(StoreProductType type) const;

  // Starts a purchase; when it answers false none has started and no callback will come. `grant` is handed over before
  // `success` is called, so the callback only reports and celebrates. It may raise the pay count among its reports;
  // if it does not, that is done after it.
  bool BuyProduct(StoreProductType type, const PurchaseGrant& grant, PurchaseSuccessHandler success,
                  PurchaseFailureHandler fail);
  bool BuyProduct(const std::string& storeProductId, const PurchaseGrant& grant, PurchaseSuccessHandler success,
                  PurchaseFailureHandler fail);
  void RestorePurchases();

  void OnStoreInitialized() override;
  void OnInitializeFailed(platform::InitializationFailureReason reason) override;
  platform::PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) override;
  void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) override;

 private:
  struct Callbacks {
    PurchaseSuccessHandler success;
    PurchaseFailureHandler fail;
  };

  std::optional<StoreProduct> FindProduct(const std::string& storeProductId) const;
  Callbacks TakeCallbacks(const std::string& storeProductId);
  Routine SettleOnceLoaded(StoreProduct product);
  bool Settle(const StoreProduct& product);
  void Grant(const StoreProduct& product);
  void Book(const StoreProduct& product);

  std::map<std::string, Callbacks> callbacks_;  // of the purchases under way, by store product id
  Inject<IPurchaseHistoryManager> history_;
  Inject<IGameEventManager> events_;
};

}  // namespace Fizzgrove
