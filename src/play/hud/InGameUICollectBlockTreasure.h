#pragma once

#include <array>
#include <vector>

#include "play/hud/InGameUICollectBlock.h"

namespace Fizzgrove {

// The treasures of a digging level in a row, the best first. Each lights up when it is found.
class InGameUICollectBlockTreasure : public InGameUICollectBlock {
 public:
  using InGameUICollectBlock::SetData;
  void SetData(int g1Count, int g2Count, int g3Count);
  void UpdateTargetCount(int remaining, int grade) override;
  void Reset() override {}

  void Configure(const Properties& properties) override;

 private:
  static constexpr int kGrades = 3;

  // How many treasures are of this grade or a better one.
  int CountDownTo(int grade) const;

  Ref<SceneObject> ObjBaseTreasure;
  std::vector<const Sprite*> SpriteTreasuresByGrade, SpriteTreasuresDisableByGrade;
  std::vector<Ref<Image>> listImageTreasures;
  std::array<int, kGrades> counts_{};
};

}  // namespace Fizzgrove
