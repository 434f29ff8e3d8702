/*
 * Fills and resets the shared report record at start-up, at the start of a level and when the
 * remote configuration arrives. `InitGamePlay` clears `totalCollectCount`, so
 * `SetTotalCollectCount` has to be called after it.
 */
#include "analytics/AppEventTempBox.h"

#include <numeric>

#include "analytics/remote/RemoteKeys.h"
#include "platform/analytics/RemoteConfig.h"

namespace Fizzgrove {

void AppEventTempBox::StartClocks() {
  // A single clock reading serves all three, so they start out exactly equal.
  dateTimeGameStart = dateTimeSpendStart = PurchaseFunnelStepElapsedTime = Clock::Now();
}

void AppEventTempBox::InitGamePlay() {
  IsPay = false;
  dateTimeGameStart = Clock::Now();
  listUsedBoosterOrder.clear();
  itemTypeUsedRightBefore = BoosterType::NONE;
  totalCollectCount = gameContinueCount = NumOfItemsAlreadyUsedInLevel = GameUnMatchedMoveBlockCount = UsedMoveCount =
      0;
}

void AppEventTempBox::SetTotalCollectCount(std::span<const int> goalCounts) {
  // Goals of 10, 5 and 3 give 18; no goals give 0.
  totalCollectCount = std::accumulate(goalCounts.begin(), goalCounts.end(), 0);
}

void AppEventTempBox::SetRemoteConfig(const platform::IRemoteConfig& config) {
  DynamicDifficultyDirectorTestGroup = config.GetText(RemoteKeys::kExperimentGroup);
  CollectMoveDetails = config.GetBool(RemoteKeys::kCollectPlayDetails);
  MoveDetailsCollectRatio = static_cast<float>(config.GetDouble(RemoteKeys::kCollectPlayDetailsRate));
}

}  // namespace Fizzgrove
