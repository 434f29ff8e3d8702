#pragma once

#include "frame/Prelude.h"
#include "level/CollectBlockType.h"

namespace Fizzgrove {

// One goal: its picture with the count that remains, or a check mark once it is met.
class InGameUICollectBlock : public Behaviour {
 public:
  CollectBlockType collectType{};
  int targetCount = 0;
  int remainCnt = 0;
  Ref<Image> ImageTarget;

  virtual void SetData(CollectBlockType type, int count, const Sprite* targetSprite, bool isTween);
  virtual void UpdateTargetCount(int count, int grade = 0);
  virtual void Reset();

  void Configure(const Properties& properties) override;

 private:
  int ShownCount(int count) const;

  Ref<SceneObject> ObjCheck;
  Ref<Text> TextTargetCount;
  bool _isTween = false;
};

}  // namespace Fizzgrove
