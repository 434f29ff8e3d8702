#pragma once

#include <vector>

#include "data/ServerItemIndex.h"
#include "frame/Prelude.h"

namespace Fizzgrove {

// The next score to reach, with the reward that it brings.
class InGameUIScoreTarget : public Behaviour {
 public:
  void SetData(std::vector<int> starPoint, std::vector<ServerItemIndex> bonusRewardItemIndex);
  void UpdateScore(int score);
  void ChangeTarget(int targetPointIndex);

  void Configure(const Properties& properties) override;

 private:
  void Show(int targetPointIndex);

  Ref<Image> ImageRewardItemTarget;
  Ref<Text> TextTargetScore;
  std::vector<ServerItemIndex> itemIndex;
  std::vector<int> scoreTargetPoint;
  int reachedTargetPointIndex = 0;
};

}  // namespace Fizzgrove
