/*
 * Keeps the server's Christmas tables in memory and records the purchases of the two seasonal
 * packs. The three LoadData overloads fill the members that the getters hand out. Between
 * Initialize and Dispose, purchase events reach OnInAppPurchased, which writes the two records
 * that HasPurchasedBoosterPack reads. Both get their keys from KeysOf, so writer and reader stay
 * in step. The event's times are asked of the season's server data on each call and are not
 * cached.
 */
#include "events/christmas/ChristmasEventManager.h"

#include "events/season/SeasonEvents.h"
#include "frame/IGameEventManager.h"
#include "shop/BoosterPackType.h"
#include "shop/IAPManager.h"
#include "shop/PurchaseEvents.h"

namespace Fizzgrove {
namespace {

constexpr int kNewbiePackId = 1;

const AbstractServerData& Server() { return SeasonEvents::Server(EventConstants::eEventKey::CHRISTMAS); }

// Where the purchase of a pack is noted: in a preference of this year, and among the values for the server's backup.
struct PurchaseKeys {
  std::string history, backup;
};

// Gives nothing for a product other than the two packs, which is how the callers pass over other
// purchases. The preference key takes the year at the moment of the call: in 2030 the first pack's
// is ChristmasPack1_2030.
std::optional<PurchaseKeys> KeysOf(StoreProductType product) {
  const auto keys = [](const char* pattern, BoosterPackType pack) {
    return PurchaseKeys{Strings::Format(pattern, Clock::Now().Year()), BoughtKeyOf(pack)};
  };
  if (product == StoreProductType::BoosterChristmasEventPack1) {
    return keys(ChristmasEventManager::ChristmasPack1HistoryKey, BoosterPackType::ChristmasPack_1);
  }
  if (product == StoreProductType::BoosterChristmasEventPack2) {
    return keys(ChristmasEventManager::ChristmasPack2HistoryKey, BoosterPackType::ChristmasPack_2);
  }
  return std::nullopt;
}

// A type without rows keeps its slices.
void TakeSlices(const std::vector<PacketDataChristmasRoulette>& rows, int type, std::vector<SpinItemData>& slices) {
  // Gathered apart, so that slices is replaced as a whole and only once a row has matched.
  std::vector<SpinItemData> found;
  for (const auto& row : rows) {
    if (row.type == type) found.emplace_back(row);
  }
  if (!found.empty()) slices = std::move(found);
}

}  // namespace

void ChristmasEventManager::Initialize() {
  _gameEventManager->RegisterEvent(this, &ChristmasEventManager::OnInAppPurchased);
}

void ChristmasEventManager::Dispose() {
  _gameEventManager->UnregisterEvent(this, &ChristmasEventManager::OnInAppPurchased);
}

bool ChristmasEventManager::IsEventOn() const { return Server().IsEventTime(); }

DateTime ChristmasEventManager::GetStartEventTime() const { return Server().StartTime; }

DateTime ChristmasEventManager::GetEndEventTime() const { return Server().EndTime; }

bool ChristmasEventManager::HasPurchasedBoosterPack(StoreProductType productType) const {
  const auto keys = KeysOf(productType);
  // Either record is enough, so a purchase still counts when just one of the two is present.
  return keys && (Prefs::Plain().GetBool(keys->history) ||
                  PlayerDataManager::Instance().dicSyncToServerEtc.contains(keys->backup));
}

void ChristmasEventManager::OnInAppPurchased(const InAppPurchasedEvent& purchase) {
  const auto keys = KeysOf(purchase.ProductType);
  if (!keys) return;
  // Only the presence of the key is tested above, so the 1 is a mere marker and a repeated
  // purchase changes nothing.
  PlayerDataManager::Instance().dicSyncToServerEtc[keys->backup] = 1;
  Prefs::Plain().SetBool(keys->history, true);
}

std::optional<ChristmasPackageData> ChristmasEventManager::GetPackageData(StoreProductType productType) const {
  const auto found = storePackages_.find(productType);
  return found == storePackages_.end() ? std::nullopt : std::optional(found->second);
}

void ChristmasEventManager::LoadData(const std::vector<PacketDataChristmasCoinPackage>& rows) {
  // packs_ mirrors the latest rows, while packForNewbie_ outlives a load that lacks its row.
  packs_.clear();
  for (const auto& row : rows) {
    if (row.id == kNewbiePackId) {
      packForNewbie_.emplace(row);
    } else {
      packs_.emplace_back(row);
    }
  }
}

void ChristmasEventManager::LoadData(const std::vector<PacketDataChristmasPackage>& rows) {
  // Rows are merged into the map: a later row of the same product replaces the earlier one, and a
  // product missing from these rows keeps its entry.
  for (const auto& row : rows) {
    const StoreProductType product = IAPManager::GetProductInfo(row.name).StoreProductType;
    // A price that can't be read as a number becomes 0, and the row is kept.
    storePackages_[product] = {row.id, row.name, Strings::ToFloat(row.price).value_or(0), row.coin_amount, product};
  }
}

void ChristmasEventManager::LoadData(const std::vector<PacketDataChristmasRoulette>& rows) {
  TakeSlices(rows, 1, slicesForNewbie_);
  TakeSlices(rows, 2, slicesUnder50Coin_);
  TakeSlices(rows, 3, slicesOver50Coin_);
}

}  // namespace Fizzgrove
