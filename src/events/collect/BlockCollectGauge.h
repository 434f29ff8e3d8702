#pragma once

#include "events/collect/CollectHarvest.h"
#include "frame/Prelude.h"

namespace Fizzgrove {

class CollectStepView;

// The lobby's gauge of the block-collect event. The sweets gathered in a level fly into it, and each step that they
// complete sends coupon points to the shop. Between two windows it counts down to the next.
class BlockCollectGauge : public Behaviour {
 public:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

  // Shows the present step.
  void SetCollectEvent();
  // Banks the blocks gathered in the last level and plays the animation; `callback` runs at its end.
  Routine GetCollectBlock(Action<> callback);
  void OnClickCollect();

 private:
  void CheckBlockRemainTimer();
  Routine InsCollectPoint(CollectHarvest harvest);
  Routine FlyReward(CollectHarvest harvest);
  Routine EndCollectEffect(CollectHarvest harvest);
  Routine Fly(const Sprite* picture, Ref<SceneObject> target, bool isFull, bool isReward);
  void SetPointText(int point, Ref<SceneObject> startPos);

  Ref<CollectStepView> step_;
  Ref<SceneObject> _collectUi, _remainText, timer_, _animFull;
  Ref<Text> _remainTimer, _txtPoint;
  bool isAnimating_ = false;
  bool isFlying_ = false;
};

}  // namespace Fizzgrove
