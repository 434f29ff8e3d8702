/*
 * Sorts the server's rows into one group for each place and looks a group up by its type.
 */
#include "ads/interstitial/InterstitialAdConditionDataManager.h"

#include "net/TableRows.h"

namespace Fizzgrove {

void InterstitialAdConditionDataManager::LoadData(const std::vector<PacketDataInterstitialAd>& rows) {
  std::map<InterstitialAdType, std::vector<InterstitialAdsConditionData>> lists;
  for (const PacketDataInterstitialAd& row : rows) {
    const auto type = static_cast<InterstitialAdType>(row.game_type);
    if (type == InterstitialAdType::None) continue;
    lists[type].push_back({type, row.game_level, row.play_count, static_cast<float>(row.cool_time)});
  }
  // Needed because emplace leaves an existing key as it is, so old groups would survive a reload.
  // It also destroys them: a pointer from GetData must not be kept across LoadData.
  _adsConditionGroupTable.clear();
  for (auto& [type, list] : lists) _adsConditionGroupTable.emplace(type, std::move(list));
}

InterstitialAdsConditionDataGroup* InterstitialAdConditionDataManager::GetData(InterstitialAdType type) {
  const auto found = _adsConditionGroupTable.find(type);
  return found == _adsConditionGroupTable.end() ? nullptr : &found->second;
}

}  // namespace Fizzgrove
