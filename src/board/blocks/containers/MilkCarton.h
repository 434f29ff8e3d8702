#pragma once

#include "board/blocks/BlockInterface.h"

namespace Fizzgrove {

// Each hit on a carton raises the milk of a cracker level by a row. When the milk reaches the exits, the cartons go and
// the crackers start to come.
class MilkCarton : public BlockInterface {
 public:
  bool EnableBoosterHammer() const override { return true; }
  bool EnableBoosterCandyPack() const override { return true; }
  bool CanBeCrushedByNearSlot() const override { return false; }
  void BlockCrush(int fromCrushId, int subId) override;
  void DestroyMilkCarton();
};

}  // namespace Fizzgrove
