/*
 * Turns the blocks gathered in a level into progress, completed steps and coupon points, and saves
 * them before the gauge animates anything. Bank empties the pending counter, checks for an open
 * window and a present step, lets FillSteps walk the step table, and pays the points if a step was
 * completed. The stages are a record to replay, with nothing in them left to apply.
 */
#include "events/collect/CollectHarvest.h"

#include <algorithm>
#include "analytics/AppEventManager.h"
#include "data/PlayerDataManager.h"
#include "data/ZNTimer.h"
#include "net/ServerDataTable.h"

namespace Fizzgrove {
namespace {

// The label of a goal in reports.
std::string GetBlockType(int goalType) {
  static const std::map<int, std::string> kLabels = {
      {0, "0. 빨강"}, {1, "1. 주황"},           {2, "2. 노랑"},           {3, "3. 초록"},      {4, "4. 파랑"},
      {5, "5. 보라"}, {17, "6. 4x1 가로 폭탄"}, {18, "7. 4x1 세로 폭탄"}, {50, "8. 3x3 폭탄"}, {51, "9. 5x1 폭탄"}};
  return kLabels.contains(goalType) ? kLabels.at(goalType) : std::string();
}

}  // namespace

std::optional<PacketDataSpecCollect> CurrentCollectStep() {
  const auto& steps = ServerDataTable::Instance().m_dicTableCurrentCollectData;
  const auto step = steps.find(PlayerDataManager::Instance().GetCollectIdx());
  // Others rely on a goal above 0: the loop in FillSteps ends by it after the last step, and
  // CollectStepView divides by it.
  if (step == steps.end() || step->second.collect_count <= 0) return std::nullopt;
  return step->second;
}

std::optional<CollectHarvest> CollectHarvest::Bank() {
  CollectHarvest harvest;
  // Taken and zeroed before the checks, so blocks gathered outside a window are dropped, and a
  // second call finds none.
  harvest.gathered = std::exchange(PlayerDataManager::Instance()._getCollectCnt, 0);
  if (harvest.gathered <= 0 || !ZNTimer::Instance().CheckBlockCollect()) return std::nullopt;
  const auto step = CurrentCollectStep();
  if (!step) return std::nullopt;
  harvest.FillSteps(*step);
  if (harvest.completedStep) harvest.PayCouponPoints();
  return harvest;
}

bool CollectHarvest::WasCouponBarFull() const { return couponPointsBefore >= PlayerDataManager::kPointsPerCoupon; }

// What is left over after a step counts towards the next only if that asks for the same colour.
void CollectHarvest::FillSteps(PacketDataSpecCollect step) {
  PlayerDataManager& player = PlayerDataManager::Instance();
  const int stored = player.GetCollectCnt();
  int from = stored, count = SaturatingAdd(stored, gathered);
  // The first pass records a stage even when the goal is missed, so stages has at least one entry
  // and the gauge may use front() and back().
  do {
    stages.push_back({step, from, count});
    AppEventManager::Instance().SendAppEvenGetBlock(gathered, GetBlockType(step.goal_type), from, count,
                                                    player.lastPlayedLevel);
    if (count < step.collect_count) break;
    completedStep = true;
    couponPoints = SaturatingAdd(couponPoints, step.reward_count);
    player.SaveCollectIdx(player.GetCollectIdx() + 1);
    const auto next = CurrentCollectStep();
    // With 25 counted and goals of 20, 3 and 30 in one colour, 5 go on to the second step, which
    // they complete, and 2 to the third. Were the second of another colour, the 5 would lapse.
    count = next && next->goal_type == step.goal_type ? count - step.collect_count : 0;
    from = 0;
    // After the table's last row the old step stays, and a count of 0 below its goal ends the
    // loop.
    step = next.value_or(step);
  } while (count >= step.collect_count);
  // Passes the change and not the new count: 15 stored and 5 left over give -10.
  player.SaveCollectCnt(count - player.GetCollectCnt());
}

void CollectHarvest::PayCouponPoints() {
  PlayerDataManager& player = PlayerDataManager::Instance();
  // Must be read before the points are saved, as WasCouponBarFull answers from it, here and later
  // in the animation.
  couponPointsBefore = player.GetShopSalePoint();
  const int added = WasCouponBarFull() ? 0 : couponPoints;
  AppEventManager::Instance().SendAppEvenCouponBlock(couponPoints, player.lastPlayedLevel, couponPointsBefore,
                                                     SaturatingAdd(couponPointsBefore, added),
                                                     "2. Block Collect Reward");
  if (!WasCouponBarFull()) player.SaveAndUpdateShopSalePoint(couponPoints, false);
}

}  // namespace Fizzgrove
