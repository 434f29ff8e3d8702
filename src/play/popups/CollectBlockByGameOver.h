#pragma once

#include "frame/Prelude.h"
#include "level/CollectBlockType.h"

namespace Fizzgrove {

// One goal of a level that is about to be lost: what remains of it, in red, over its full count. Attribute: isSize,
// which keeps the designed size of the picture.
class CollectBlockByGameOver : public Behaviour {
 public:
  void SetData(CollectBlockType collectType, int remainCount, int targetCount, const Sprite* targetSprite);
  void UpdateTargetCount(int remainCount, int targetCount);
  void SetDataForTreasure(int remainCount, int targetCount);

  void Configure(const Properties& properties) override;

 private:
  Ref<Image> ImageTarget;
  Ref<SceneObject> ObjCheck;
  Ref<Text> TextTargetCount, TextTreasureHeader;
  bool isSize = false;
};

}  // namespace Fizzgrove
