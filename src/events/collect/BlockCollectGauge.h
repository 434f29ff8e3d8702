#pragma once

#include <string>
#include "frame/Prelude.h"
#include "net/TableRows.h"

namespace Fizzgrove {

class SceneLobby;

// The lobby's gauge of the block-collect event. The sweets gathered in a level fly into it, and each step that they
// complete sends coupon points to the shop. Between two windows it counts down to the next.
class BlockCollectGauge : public Behaviour {
 public:
  void Awake() override;
  void Update() override;

  // Shows the present step.
  void SetCollectEvent();
  // Banks the blocks gathered in the last level and plays the animation; `callback` runs at its end.
  Routine GetCollectBlock(Action<> callback);
  void OnClickCollect();
  // The goal's label in reports.
  static std::string GetBlockType(int goalType);
};

}  // namespace Fizzgrove
