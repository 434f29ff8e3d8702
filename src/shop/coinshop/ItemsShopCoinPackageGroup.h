#pragma once

#include <vector>

#include "frame/InjectableBehaviour.h"

namespace Fizzgrove {

class IPurchaseHistoryManager;
class ItemsShopCoinPackage;
class PopupShopCoin;

// Fills the coin shop's cards named "Bundle": the two recommended for this player first, then the others by price.
class ItemsShopCoinPackageGroup : public InjectableBehaviour {
 public:
  static constexpr int DefaultFirstPickPackageIndex = 0;
  static constexpr int DefaultSecondPickPackageIndex = 1;

  void Initialize(Ref<PopupShopCoin> shop);
  void InitializePackages();
  void SetPrices();
  void SetSalePrice();

 private:
  static void InitializePackageUI(ItemsShopCoinPackage& card, int index);

  std::vector<Ref<ItemsShopCoinPackage>> _shopCoinPackages;
  Inject<IPurchaseHistoryManager> history_;
};

}  // namespace Fizzgrove
