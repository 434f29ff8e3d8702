/*
 * Holds the fixed table of bundles and answers what a store product costs, gives and is called.
 * PackageOf is the shared lookup: GrantOf and TitleKeyOf ask it first and turn to the piggy bank
 * or the coin table's keys when no bundle matches. A bundle and its discount variants share one
 * entry, so the product sold tells whether a coupon is spent. Separately, InitializePackages picks
 * two bundles to recommend from the prices that apply now.
 */
#include "shop/coinshop/ShopCatalogue.h"

#include <algorithm>
#include <limits>

#include "data/PlayerDataManager.h"
#include "net/ServerDataTable.h"

namespace Fizzgrove {
namespace {

using Product = StoreProductType;
using Item = ServerItemIndex;

std::vector<RewardItemData> Boosters(int each, int candyPacks) {
  return {{Item::BoosterShuffle, each},
          {Item::BoosterHBomb, each},
          {Item::BoosterVBomb, each},
          {Item::BoosterCandyPack, candyPacks},
          {Item::BoosterHammer, each}};
}

std::vector<RewardItemData> StarterBoosters() {
  return {{Item::BoosterHBomb, 1},
          {Item::BoosterVBomb, 1},
          {Item::None, 0},
          {Item::BoosterCandyPack, 1},
          {Item::BoosterHammer, 1}};
}

// The key in the coin table of a coin pack or one of its variants.
std::optional<int> CoinKeyOf(StoreProductType product) {
  // Undoes the offsets of the discount variants: 42 and 42 - 30 = 12 are no keys, but 42 - 40 = 2
  // is, so the value 42 shares the row of key 2. This is unambiguous only while the keys stay
  // below 10, the gap between the two offsets.
  for (const int first : {0, ShopCatalogue::StartIndexFor20PercentDiscountProductIndex,
                          ShopCatalogue::StartIndexFor50PercentDiscountProductIndex}) {
    if (const int key = static_cast<int>(product) - first; ShopCatalogue::IsCoinPack(key)) return key;
  }
  return std::nullopt;
}

}  // namespace

// clang-format off
const std::array<ShopCoinPackageData, 5> ShopPackageDataConst::PackageData = {{
    {"Sale Bundle",     50, Boosters(2, 1),    6.99f,   5, false,
     Product::CoinPackage_1, Product::CoinPackage_1_20,  5.59f, Product::CoinPackage_1_50,  3.49f},
    {"Special Bundle",  80, Boosters(3, 3),   11.99f,  12, false,
     Product::CoinPackage_2, Product::CoinPackage_2_20,  9.59f, Product::CoinPackage_2_50,  5.99f},
    {"Booster Bundle", 260, Boosters(5, 5),   29.99f,  40, false,
     Product::CoinPackage_3, Product::CoinPackage_3_20, 23.99f, Product::CoinPackage_3_50, 14.99f},
    {"VIP Bundle",     450, Boosters(8, 10),  49.99f,  65, false,
     Product::CoinPackage_4, Product::CoinPackage_4_20, 39.99f, Product::CoinPackage_4_50, 24.99f},
    {"VVIP Bundle",    600, Boosters(15, 15), 59.99f, 100, false,
     Product::CoinPackage_5, Product::CoinPackage_5_20, 47.99f, Product::CoinPackage_5_50, 29.99f},
}};
// clang-format on
const ShopCoinPackageData ShopPackageDataConst::StarterPackData = {
    "Starter Pack", 20, StarterBoosters(), 1.99f, 0, true, Product::StarterPack};
// Both starter packs leave their variant products at None, and PackageOf matches them by their
// main product alone, so None finds no bundle.
const ShopCoinPackageData ShopPackageDataConst::HiddenStarterPackData = {
    "Hidden Starter Pack", 10, StarterBoosters(), 0.99f, 0, true, Product::HiddenStarterPack};

float ShopCoinPackageData::GetPrice(bool isDiscountingPrice, int discountAmount) const {
  if (!isDiscountingPrice) return PriceDollar;
  // Any amount but the small discount takes the 50 per cent price. The starter packs have no
  // discount prices, so for them this line would answer 0.
  return discountAmount == PlayerDataManager::kSmallDiscount ? PriceFor20Discount : PriceFor50Discount;
}

PurchaseGrant ShopCoinPackageData::GrantAs(StoreProductType sold) const {
  // A variant gives the same coins, items and points: CoinPackage_2_20 still brings 80 coins and
  // 12 points, but it differs from ProductType and so spends the coupon.
  PurchaseGrant grant{.coins = CoinValue,
                      .earnedBy = ItemEarnedBy::Purchased_with_Coins,
                      .couponPoints = CouponPoint,
                      .spendsCoupon = sold != ProductType};
  for (const RewardItemData& reward : RewardItemDataList) grant.items.push_back({reward.item_index, reward.value});
  return grant;
}

ShopCoinPackageUtils::Picks ShopCoinPackageUtils::InitializePackages(float recentAveragePrice, int defaultFirstPick,
                                                                     int defaultSecondPick, bool isDiscountingPrice,
                                                                     int discountAmount) {
  std::vector<float> prices;
  for (const auto& package : ShopPackageDataConst::PackageData) {
    prices.push_back(package.GetPrice(isDiscountingPrice, discountAmount));
  }
  // With an average of 10 and no discount, the first price above it is 11.99, so the picks are 1
  // and 2. At half price the list runs 3.49, 5.99, 14.99 and so on, and the picks move up to 2 and
  // 3.
  const int first = GetMoreExpensivePackage(prices, recentAveragePrice, defaultFirstPick);
  const bool isDearest = prices.begin() + first == std::ranges::max_element(prices);
  // The second pick is the next dearer bundle, or the one below when the first is already the
  // dearest: an average of 70 gives 4 and 3.
  const int second = isDearest ? first - 1 : first + 1;
  return {first, second < 0 ? defaultSecondPick : second};
}

int ShopCoinPackageUtils::GetMoreExpensivePackage(std::span<const float> priceList, float compare, int defaultIndex) {
  if (std::abs(compare) < std::numeric_limits<float>::epsilon() || priceList.empty()) return defaultIndex;
  // Takes the first match in list order, which is the cheapest of the dearer prices only because
  // the list ascends.
  const auto dearer = std::ranges::find_if(priceList, [compare](float price) { return price > compare; });
  if (dearer != priceList.end()) return static_cast<int>(dearer - priceList.begin());
  const auto dearest = std::ranges::max_element(priceList);
  return *dearest > priceList[defaultIndex] ? static_cast<int>(dearest - priceList.begin()) : defaultIndex;
}

const ShopCoinPackageData* ShopCatalogue::PackageOf(StoreProductType product) {
  if (product == Product::StarterPack) return &ShopPackageDataConst::StarterPackData;
  if (product == Product::HiddenStarterPack) return &ShopPackageDataConst::HiddenStarterPackData;
  const auto& packages = ShopPackageDataConst::PackageData;
  const auto found = std::ranges::find_if(packages, [product](const ShopCoinPackageData& package) {
    return product == package.ProductType || product == package.ProductTypeFor20Discount ||
           product == package.ProductTypeFor50Discount;
  });
  return found != packages.end() ? &*found : nullptr;
}

PurchaseGrant ShopCatalogue::GrantOf(StoreProductType product) {
  if (const auto* package = PackageOf(product)) return package->GrantAs(product);
  // Breaking the bank pays out what it holds at the delivery.
  if (product == Product::Piggy_Bank) return {.coins = PlayerDataManager::Instance()._pigCoin, .fromPiggyBank = true};
  const auto& coinTable = ServerDataTable::Instance().m_dicTableCoin;
  const std::optional<int> key = CoinKeyOf(product);
  if (!key || !coinTable.contains(*key)) return {};
  const PacketDataSpecCoin& row = coinTable.at(*key);
  // A variant's value differs from its key by 30 or 40, which marks the coupon as spent.
  return {.coins = row.coin, .couponPoints = row.reward_point, .spendsCoupon = static_cast<int>(product) != *key};
}

std::string ShopCatalogue::TitleKeyOf(StoreProductType product) {
  if (const auto* package = PackageOf(product)) {
    // Sale Bundle becomes PRODUCT_SALE_BUNDLE, so renaming a bundle also changes its text key.
    return "PRODUCT_" + Strings::Upper(Strings::Replace(package->Name, " ", "_"));
  }
  if (CoinKeyOf(product)) return "PRODUCT_COINS";
  if (product == Product::NoAds || product == Product::HiddenNoAds) return "PRODUCT_NO_ADS";
  return product == Product::Piggy_Bank ? "PRODUCT_PIGGY_BANK" : "PRODUCT_PACK";
}

}  // namespace Fizzgrove
