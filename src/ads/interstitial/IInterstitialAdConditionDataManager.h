#pragma once

#include <vector>

namespace Fizzgrove {

class InterstitialAdsConditionDataGroup;
struct PacketDataInterstitialAd;

enum class InterstitialAdType { None, LevelStart, LevelQuit };

// Holds the rows of the table "interstitial_ad", grouped by place.
class IInterstitialAdConditionDataManager {
 public:
  virtual ~IInterstitialAdConditionDataManager() = default;

  // Replaces all groups, which restarts their counters.
  virtual void LoadData(const std::vector<PacketDataInterstitialAd>& rows) = 0;
  // Null for a place without rows.
  virtual InterstitialAdsConditionDataGroup* GetData(InterstitialAdType type) = 0;
};

}  // namespace Fizzgrove
