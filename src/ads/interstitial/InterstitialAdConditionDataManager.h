#pragma once

#include <map>

#include "ads/interstitial/InterstitialAdsConditionDataGroup.h"

namespace Fizzgrove {

// Turns the rows of the server's table into one condition group for each place.
class InterstitialAdConditionDataManager : public IInterstitialAdConditionDataManager {
 public:
  void LoadData(const std::vector<PacketDataInterstitialAd>& rows) override;
  InterstitialAdsConditionDataGroup* GetData(InterstitialAdType type) override;

 private:
  std::map<InterstitialAdType, InterstitialAdsConditionDataGroup> _adsConditionGroupTable;
};

}  // namespace Fizzgrove
