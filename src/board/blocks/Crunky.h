#pragma once

#include "board/blocks/LayeredBlock.h"

namespace Fizzgrove {

// A biscuit that crushes on it or beside it wear away.
class Crunky : public LayeredBlock {
 public:
  bool EnableBoosterCandyPack() const override { return true; }
  void Initialize() override;
  void BlockCrush(int fromCrushId, int subId) override;
  void SetLevel() override { targetLevel = level; }
};

}  // namespace Fizzgrove
