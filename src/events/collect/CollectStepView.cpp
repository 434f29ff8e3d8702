/*
 * Draws one step of the event and animates its count. UpdateCollectImg sets the pictures, the goal
 * and the starting number, CountTo runs from there to a new number, and both draw through
 * ShowCount. When the step changes, UpdateCollectImg has to come first, or the count would run
 * against the former goal.
 */
#include "events/collect/CollectStepView.h"

#include <cmath>
#include "data/PlayerDataManager.h"
#include "data/ZNTimer.h"
#include "events/collect/CollectHarvest.h"
#include "ui/UIManager.h"

namespace Fizzgrove {
namespace {

constexpr int kColourCount = 6;
constexpr float kCountSeconds = 0.3f;

}  // namespace

int CollectStepView::SecondsToShow(bool isOpen) {
  return isOpen ? ZNTimer::Instance().GetSpendBlockTime() : ZNTimer::Instance().GetSpendNextBlockTime();
}

void CollectStepView::Configure(const Properties&) {
  _imgCurrectBlock = Require<Image>("Goal");
  _imgReward = Require<Image>("Reward");
  _txtRewardCnt = Require<Text>("RewardCount");
  _sldCollectEvent = Require<Image>("Bar/Fill");
  _txtCurrentCnt = Require<Text>("Bar/Label");
}

void CollectStepView::UpdateCollectImg(const PacketDataSpecCollect& step, int count) {
  const UIManager& ui = UIManager::Instance();
  // The number picks the lookup: 5 is passed as a plain number, 17 as a ServerItemIndex.
  _imgCurrectBlock->SetSprite(step.goal_type < kColourCount
                                  ? ui.GetServerRewardItemTypeSprite(step.goal_type)
                                  : ui.GetServerRewardItemTypeSprite(ServerItemIndex{step.goal_type}));
  _imgReward->SetSprite(ui.GetServerRewardItemTypeSprite(ServerItemIndex{step.reward_type}));
  _txtRewardCnt->SetNumber(step.reward_count);
  goal_ = step.collect_count;
  count_ = count;
  ShowCount(static_cast<float>(count));
}

void CollectStepView::ShowCurrentStep() {
  if (const auto step = CurrentCollectStep()) UpdateCollectImg(*step, PlayerDataManager::Instance().GetCollectCnt());
}

Tween CollectStepView::CountTo(int count) {
  // count_ takes the target at once and not at the tween's end, so the next CountTo starts from
  // there.
  const auto from = static_cast<float>(std::exchange(count_, count));
  return Tweens::Value(this, from, static_cast<float>(count), kCountSeconds, [this](float shown) { ShowCount(shown); })
      .SetEase(Ease::Linear)
      .SetUnscaled();
}

void CollectStepView::ShowCount(float count) {
  // The number may pass the goal while the bar stops at full: 25 of 20 reads 25/20 with a fill of
  // 1.
  _txtCurrentCnt->SetText(fmt::format("{}/{}", std::lround(count), goal_));
  _sldCollectEvent->fillAmount = Clamp01(count / static_cast<float>(goal_));
}

}  // namespace Fizzgrove
