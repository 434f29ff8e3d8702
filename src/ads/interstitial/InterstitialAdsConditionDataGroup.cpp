/*
 * Judges one place's ad conditions from its table rows, a play counter and the time of the last
 * reset. The constructor derives which tests apply, GetConditionData picks the row for a level,
 * and IsAvailable compares the counters with that row.
 */
#include "ads/interstitial/InterstitialAdsConditionDataGroup.h"

#include <ranges>

namespace Fizzgrove {

InterstitialAdsConditionDataGroup::InterstitialAdsConditionDataGroup(std::vector<InterstitialAdsConditionData> rows)
    : _conditionList(std::move(rows)) {
  // With one row or none, both flags stay false and the level alone decides.
  for (const InterstitialAdsConditionData& row : _conditionList | std::views::drop(1)) {
    NeedToCheckPlayCount |= row.PlayCountToShow >= 0;
    NeedToCheckCooldown |= row.CooldownSecs >= 0;
  }
  Reset();
}

void InterstitialAdsConditionDataGroup::Reset() {
  CurrentPlayCount = 0;
  LastTimeWatched = Clock::UtcNow();
}

const InterstitialAdsConditionData* InterstitialAdsConditionDataGroup::GetConditionData(int gameLevel) const {
  const InterstitialAdsConditionData* reached = nullptr;
  for (const InterstitialAdsConditionData& row : _conditionList) {
    // Rows must ascend by level: with rows at 1, 10 and 20, level 15 gets the row at 10.
    if (row.GameLevel > gameLevel) break;
    reached = &row;
  }
  return reached;
}

bool InterstitialAdsConditionDataGroup::IsAvailable(int level) const {
  const InterstitialAdsConditionData* row = GetConditionData(level);
  if (!row) return false;
  if (!NeedToCheckPlayCount && !NeedToCheckCooldown) return true;
  const bool playedEnough = CurrentPlayCount >= row->PlayCountToShow;
  const bool waitedEnough = (Clock::UtcNow() - LastTimeWatched).TotalSeconds() >= row->CooldownSecs;
  // Either enabled test suffices. The flags matter because an unused cooldown of -1 would pass at
  // once.
  return (NeedToCheckPlayCount && playedEnough) || (NeedToCheckCooldown && waitedEnough);
}

}  // namespace Fizzgrove
