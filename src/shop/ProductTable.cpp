/*
 * Holds the table that ties store product types to a store id, a kind and a price in US cents.
 * IAPManager uses it in three ways: by type as an index, by id through a search, and from top to
 * bottom when it registers the products. The table is shared and constant, but it is built during
 * static initialisation, so the initialiser of a global in another file cannot count on finding it
 * filled. Its prices are shown until the store is ready, and they are what the purchase history
 * adds up.
 */
#include "shop/IAPManager.h"

namespace Fizzgrove {

// An id is only the store's key: where it names a price, that need not be the row's.
const std::array<IAPManager::ProductInfo, kStoreProductCount> IAPManager::ProductTable = [] {
  using enum StoreProductType;
  using enum platform::ProductKind;
  // Row order has to follow the enum, because the type's value is the index; two swapped rows
  // would still compile and then sell under each other's id and price. The compiler checks only
  // that the row count equals kStoreProductCount. Ids must be unique, as the search stops at the
  // first match. Types ending in _20 and _50 cost 80 and 50 percent of their base row, fractions
  // dropped: 699 gives 559.2, so 559, and 349.5, so 349. The None row must stay, since it answers
  // for unknown ids.
  return std::to_array<ProductInfo>({
      {"jewelstore_coin_1_fz", Coin1, Consumable, "499"},
      {"jewelstore_coin_2_fz", Coin2, Consumable, "999"},
      {"jewelstore_coin_3_fz", Coin3, Consumable, "1499"},
      {"jewelstore_coin_4_fz", Coin4, Consumable, "1999"},
      {"jewelstore_coin_5_fz", Coin5, Consumable, "3999"},
      {"pack_starter_fz_199", StarterPack, Consumable, "199"},
      {"pack_bomb_fz", BoosterPackBomb, Consumable, "1199"},
      {"pack_hammer_fz", BoosterPackHammer, Consumable, "499"},
      {"pack_column_fz", BoosterPackHBomb, Consumable, "699"},
      {"pack_row_fz", BoosterPackVBomb, Consumable, "699"},
      {"christmas_pack_fz", PeriodEventSeasonalEventPack, Consumable, "999"},
      {"sale_bundle_fz_699", CoinPackage_1, Consumable, "699"},
      {"special_bundle_fz_1199", CoinPackage_2, Consumable, "1199"},
      {"booster_bundle_fz_2999", CoinPackage_3, Consumable, "2999"},
      {"vip_bundle_fz_4999", CoinPackage_4, Consumable, "4999"},
      {"vvip_bundle_fz_5999", CoinPackage_5, Consumable, "5999"},
      {"step_package_1_fz", StepPackage_1, Consumable, "499"},
      {"step_package_2_fz", StepPackage_2, Consumable, "999"},
      {"step_package_3_fz", StepPackage_3, Consumable, "1299"},
      {"step_package_4_fz", StepPackage_4, Consumable, "1999"},
      {"step_package_5_fz", StepPackage_5, Consumable, "2999"},
      {"christmas_pack_1_fz", BoosterChristmasEventPack1, Consumable, "1999"},
      {"christmas_pack_2_fz", BoosterChristmasEventPack2, Consumable, "2999"},
      {"special_1_fz", SpecialOffer_1, Consumable, "499"},
      {"special_2_fz", SpecialOffer_2, Consumable, "999"},
      {"special_3_fz", SpecialOffer_3, Consumable, "1499"},
      {"fzr_halloween_package_1", Halloween_package_1, Consumable, "1999"},
      {"fzr_halloween_package_2", Halloween_package_2, Consumable, "299"},
      {"fzr_saintpatrick_package_1", SaintPatrick_package_1, Consumable, "1999"},
      {"fzr_saintpatrick_package_2", SaintPatrick_package_2, Consumable, "299"},
      {"jewelstore_coin_1_fz_20", Coin1_20, Consumable, "399"},
      {"jewelstore_coin_2_fz_20", Coin2_20, Consumable, "799"},
      {"jewelstore_coin_3_fz_20", Coin3_20, Consumable, "1199"},
      {"jewelstore_coin_4_fz_20", Coin4_20, Consumable, "1599"},
      {"jewelstore_coin_5_fz_20", Coin5_20, Consumable, "3199"},
      {"sale_bundle_fz_20_599", CoinPackage_1_20, Consumable, "559"},
      {"special_bundle_fz_20_999", CoinPackage_2_20, Consumable, "959"},
      {"booster_bundle_fz_20_2399", CoinPackage_3_20, Consumable, "2399"},
      {"vip_bundle_fz_20_3999", CoinPackage_4_20, Consumable, "3999"},
      {"vvip_bundle_fz_20_4799", CoinPackage_5_20, Consumable, "4799"},
      {"jewelstore_coin_1_fz_50", Coin1_50, Consumable, "249"},
      {"jewelstore_coin_2_fz_50", Coin2_50, Consumable, "499"},
      {"jewelstore_coin_3_fz_50", Coin3_50, Consumable, "749"},
      {"jewelstore_coin_4_fz_50", Coin4_50, Consumable, "999"},
      {"jewelstore_coin_5_fz_50", Coin5_50, Consumable, "1999"},
      {"sale_bundle_fz_50_399", CoinPackage_1_50, Consumable, "349"},
      {"special_bundle_fz_50_699", CoinPackage_2_50, Consumable, "599"},
      {"booster_bundle_fz_50_1599", CoinPackage_3_50, Consumable, "1499"},
      {"vip_bundle_fz_50_2599", CoinPackage_4_50, Consumable, "2499"},
      {"vvip_bundle_fz_50_3099", CoinPackage_5_50, Consumable, "2999"},
      {"ads_free_fz_599", NoAds, NonConsumable, "599"},
      {"piggy_bank_fz", Piggy_Bank, Consumable, "999"},
      {"pack_starter_hidden_fz_099", HiddenStarterPack, Consumable, "99"},
      {"ads_free_hidden_fz_199", HiddenNoAds, NonConsumable, "199"},
      {"none", None, Consumable, "0"},
  });
}();

}  // namespace Fizzgrove
