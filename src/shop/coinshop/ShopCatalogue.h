#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "lobby/popups/RewardItemData.h"
#include "shop/PurchaseGrant.h"
#include "shop/StoreProductType.h"

namespace Fizzgrove {

// A bundle of coins, boosters and coupon points that is sold for real money. Prices are US dollars.
struct ShopCoinPackageData {
  std::string Name;
  int CoinValue = 0;
  std::vector<RewardItemData> RewardItemDataList;  // an entry of None is an empty slot
  float PriceDollar = 0;
  int CouponPoint = 0;
  bool BestValueBadge = false;
  StoreProductType ProductType = StoreProductType::None;
  StoreProductType ProductTypeFor20Discount = StoreProductType::None;
  float PriceFor20Discount = 0;
  StoreProductType ProductTypeFor50Discount = StoreProductType::None;
  float PriceFor50Discount = 0;

  float GetPrice(bool isDiscountingPrice, int discountAmount) const;
  // Buying it as that product, which spends the coupon when it is a discount variant.
  PurchaseGrant GrantAs(StoreProductType sold) const;
};

struct ShopPackageDataConst {
  static const std::array<ShopCoinPackageData, 5> PackageData;  // cheapest first
  static const ShopCoinPackageData StarterPackData;
  static const ShopCoinPackageData HiddenStarterPackData;
};

// Recommends bundles a step dearer than what the player has been paying.
struct ShopCoinPackageUtils {
  // Indexes of PackageData.
  struct Picks {
    int first;
    int second;
    bool operator==(const Picks&) const = default;
  };

  static Picks InitializePackages(float recentAveragePrice, int defaultFirstPick, int defaultSecondPick,
                                  bool isDiscountingPrice, int discountAmount);
  // The first price above `compare`, else the highest. A player who has never paid gets the default.
  static int GetMoreExpensivePackage(std::span<const float> priceList, float compare, int defaultIndex);
};

namespace ShopCatalogue {

inline constexpr int StartIndexFor20PercentDiscountProductIndex = 30;
inline constexpr int StartIndexFor50PercentDiscountProductIndex = 40;

// Whether the store has a product for this key of the coin table.
constexpr bool IsCoinPack(int key) { return key >= 0 && key <= static_cast<int>(StoreProductType::Coin5); }

// The bundle that a product or one of its variants sells, if any.
const ShopCoinPackageData* PackageOf(StoreProductType product);
// What a coin pack, a bundle or the piggy bank gives; nothing for a product whose contents only its offer knows.
PurchaseGrant GrantOf(StoreProductType product);
// The text key of the product's name.
std::string TitleKeyOf(StoreProductType product);

}  // namespace ShopCatalogue
}  // namespace Fizzgrove
