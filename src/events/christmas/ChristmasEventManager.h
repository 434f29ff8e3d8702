/*
 * Holds the Christmas tables as plain members behind IChristmasEventManager. The wheel getters
 * return references to members that LoadData refills, while GetPackageData returns a copy.
 * Purchases are noted only between Initialize and Dispose, which register and unregister the
 * private handler.
 */
#pragma once

#include <map>
#include "events/christmas/IChristmasEventManager.h"

namespace Fizzgrove {

class IGameEventManager;
struct InAppPurchasedEvent;

// Holds the three Christmas tables, and notes each pack that the store sells.
class ChristmasEventManager : public Object, public IChristmasEventManager, public IStartable, public IDisposable {
 public:
  // {0} is the year.
  static constexpr const char* ChristmasPack1HistoryKey = "ChristmasPack1_{0}";
  static constexpr const char* ChristmasPack2HistoryKey = "ChristmasPack2_{0}";

  void Initialize() override;
  void Dispose() override;

  // The reference stays tied to the manager: after the next LoadData the same vector may hold
  // other slices, and iterators into it may no longer be valid. Before the first load it is empty.
  const std::vector<SpinItemData>& SpinProbabilityForNewbie() const override { return slicesForNewbie_; }
  const std::vector<SpinItemData>& SpinProbabilityUnder50Coin() const override { return slicesUnder50Coin_; }
  const std::vector<SpinItemData>& SpinProbabilityOver50Coin() const override { return slicesOver50Coin_; }
  const std::optional<SpinDiscountItemData>& SpinPackageDataForNewbie() const override { return packForNewbie_; }
  const std::vector<SpinDiscountItemData>& SpinPackageData() const override { return packs_; }
  bool IsEventOn() const override;
  bool HasPurchasedBoosterPack(StoreProductType productType) const override;
  DateTime GetStartEventTime() const override;
  DateTime GetEndEventTime() const override;
  std::optional<ChristmasPackageData> GetPackageData(StoreProductType productType) const override;
  void LoadData(const std::vector<PacketDataChristmasCoinPackage>& rows) override;
  void LoadData(const std::vector<PacketDataChristmasPackage>& rows) override;
  void LoadData(const std::vector<PacketDataChristmasRoulette>& rows) override;

 private:
  void OnInAppPurchased(const InAppPurchasedEvent& purchase);

  Inject<IGameEventManager> _gameEventManager;
  std::vector<SpinItemData> slicesForNewbie_, slicesUnder50Coin_, slicesOver50Coin_;
  // Empty until a load brings the newbie's row, and kept when a later load has none.
  std::optional<SpinDiscountItemData> packForNewbie_;
  std::vector<SpinDiscountItemData> packs_;
  // Keyed by the product that IAPManager finds for a row's name, so rows that resolve to the same
  // product share one entry.
  std::map<StoreProductType, ChristmasPackageData> storePackages_;
};

}  // namespace Fizzgrove
