/*
 * Shows one score goal with its reward, and steps to the next as the score grows. SetData stores
 * two lists that are read with the same index, so each needs at least one entry for the first
 * Show. UpdateScore then moves the index, and ChangeTarget redraws.
 */
#include "play/hud/InGameUIScoreTarget.h"

#include "board/spawn/SpawnStringEffect.h"
#include "frame/Utils.h"
#include "play/hud/HudParts.h"
#include "ui/UIManager.h"

namespace Fizzgrove {

void InGameUIScoreTarget::Configure(const Properties&) {
  ImageRewardItemTarget = Require<Image>("Reward");
  TextTargetScore = Require<Text>("TargetScore");
}

void InGameUIScoreTarget::SetData(std::vector<int> starPoint, std::vector<ServerItemIndex> bonusRewardItemIndex) {
  scoreTargetPoint = std::move(starPoint);
  itemIndex = std::move(bonusRewardItemIndex);
  reachedTargetPointIndex = 0;
  Show(0);
}

void InGameUIScoreTarget::UpdateScore(int score) {
  // The last reward stays on show: with three rewards the index stops at 2. One call moves one
  // step at most.
  if (reachedTargetPointIndex + 1 < std::ssize(itemIndex) && score >= scoreTargetPoint.at(reachedTargetPointIndex)) {
    ChangeTarget(++reachedTargetPointIndex);
  }
}

void InGameUIScoreTarget::ChangeTarget(int targetPointIndex) {
  Show(targetPointIndex);
  if (!object()->ActiveInHierarchy()) return;
  PlayEffectOn(ImageRewardItemTarget->object(), SpawnStringEffectType::CollectBonusReward, 0.9f);
}

void InGameUIScoreTarget::Show(int targetPointIndex) {
  ImageRewardItemTarget->SetSprite(UIManager::Instance().GetServerRewardItemTypeSprite(itemIndex.at(targetPointIndex)));
  TextTargetScore->SetText(Utils::GetCurrencyNumberString(scoreTargetPoint.at(targetPointIndex)));
}

}  // namespace Fizzgrove
