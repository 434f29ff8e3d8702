#pragma once

#include <vector>

#include "ads/interstitial/IInterstitialAdConditionDataManager.h"
#include "frame/Prelude.h"

namespace Fizzgrove {

// What an interstitial needs from one level on. A negative value always passes its test.
struct InterstitialAdsConditionData {
  InterstitialAdType AdType = InterstitialAdType::None;
  int GameLevel = 0;
  int PlayCountToShow = 0;
  float CooldownSecs = 0;
};

// The rows of one place, in table order, with that place's counters. Only the rows after the first decide which of
// the two tests the place uses.
class InterstitialAdsConditionDataGroup {
 public:
  explicit InterstitialAdsConditionDataGroup(std::vector<InterstitialAdsConditionData> rows);

  bool IsAvailable(int level) const;
  void Reset();
  void AddCurrentPlayCount() { ++CurrentPlayCount; }
  // Null below the first row's level.
  const InterstitialAdsConditionData* GetConditionData(int gameLevel) const;

  bool NeedToCheckPlayCount = false;
  bool NeedToCheckCooldown = false;
  int CurrentPlayCount = 0;
  DateTime LastTimeWatched;  // UTC.

 private:
  std::vector<InterstitialAdsConditionData> _conditionList;
};

}  // namespace Fizzgrove
