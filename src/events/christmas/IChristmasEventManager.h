#pragma once

#include <optional>
#include <string>
#include <vector>
#include "events/wheels/SpinDiscountItemData.h"
#include "events/wheels/SpinItemData.h"
#include "frame/Prelude.h"
#include "net/TableRows.h"
#include "shop/StoreProductType.h"

namespace Fizzgrove {

// One of the two Christmas packs of the store.
struct ChristmasPackageData {
  int Id = 0;
  std::string Name;  // The store's product id.
  float Price = 0;   // US dollars.
  int CoinAmount = 0;
  StoreProductType ProductType = StoreProductType::None;
};

// Knows when the Christmas event runs, what its wheel and its packs hold, and which packs were bought this year.
class IChristmasEventManager {
 public:
  virtual ~IChristmasEventManager() = default;

  virtual const std::vector<SpinItemData>& SpinProbabilityForNewbie() const = 0;
  virtual const std::vector<SpinItemData>& SpinProbabilityUnder50Coin() const = 0;
  virtual const std::vector<SpinItemData>& SpinProbabilityOver50Coin() const = 0;
  virtual const std::optional<SpinDiscountItemData>& SpinPackageDataForNewbie() const = 0;
  virtual const std::vector<SpinDiscountItemData>& SpinPackageData() const = 0;
  virtual bool IsEventOn() const = 0;
  virtual bool HasPurchasedBoosterPack(StoreProductType productType) const = 0;
  // In UTC.
  virtual DateTime GetStartEventTime() const = 0;
  virtual DateTime GetEndEventTime() const = 0;
  virtual std::optional<ChristmasPackageData> GetPackageData(StoreProductType productType) const = 0;
  virtual void LoadData(const std::vector<PacketDataChristmasCoinPackage>& rows) = 0;
  virtual void LoadData(const std::vector<PacketDataChristmasPackage>& rows) = 0;
  virtual void LoadData(const std::vector<PacketDataChristmasRoulette>& rows) = 0;
};

}  // namespace Fizzgrove
