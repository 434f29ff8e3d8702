/*
 * Decides which bundle each card of the coin shop shows. The player's recent average price and
 * coupon state yield two picks, which take the first cards, and the remaining bundles follow in
 * table order. Initialize must run before the other methods, since it finds the cards that they
 * loop over.
 */
#include "shop/coinshop/ItemsShopCoinPackageGroup.h"

#include "data/PlayerDataManager.h"
#include "shop/IPurchaseHistoryManager.h"
#include "shop/coinshop/ItemsShopCoinPackage.h"
#include "shop/coinshop/ShopCatalogue.h"

namespace Fizzgrove {

void ItemsShopCoinPackageGroup::Initialize(Ref<PopupShopCoin> shop) {
  _shopCoinPackages = FindAll<ItemsShopCoinPackage>("Bundle");
  for (const auto& card : _shopCoinPackages) card->Initialize(shop);
  InitializePackages();
}

void ItemsShopCoinPackageGroup::InitializePackages() {
  const auto& player = PlayerDataManager::Instance();
  const auto [first, second] = ShopCoinPackageUtils::InitializePackages(
      history_->GetAveragePriceForRecentPurchased5Products(), DefaultFirstPickPackageIndex,
      DefaultSecondPickPackageIndex, player.GetSaleCoupon(), player._currentSalePrice);
  std::vector<int> order = {first, second};
  // With picks 2 and 0 and four cards, the order becomes 2, 0, 1, 3. The index may run past the
  // last bundle when there are more cards than bundles.
  for (int index = 0; order.size() < _shopCoinPackages.size(); ++index) {
    if (index != first && index != second) order.push_back(index);
  }
  for (size_t card = 0; card < _shopCoinPackages.size(); ++card)
    InitializePackageUI(*_shopCoinPackages[card], order[card]);
}

void ItemsShopCoinPackageGroup::InitializePackageUI(ItemsShopCoinPackage& card, int index) {
  const auto& packages = ShopPackageDataConst::PackageData;
  // An index outside the table hides the card instead of reading past the end.
  const bool exists = index >= 0 && index < std::ssize(packages);
  card.SetToNormalPackage(exists ? &packages[index] : nullptr, PurchaseTypeOfPopup::Regular_Coin_Store);
}

void ItemsShopCoinPackageGroup::SetPrices() {
  for (const auto& card : _shopCoinPackages) card->UpdatePrice();
}

void ItemsShopCoinPackageGroup::SetSalePrice() {
  for (const auto& card : _shopCoinPackages) card->SetSalePrice();
}

}  // namespace Fizzgrove
