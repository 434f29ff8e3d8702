#pragma once

#include "board/blocks/LayeredBlock.h"

namespace Fizzgrove {

// A bottle that only hits of its own colour empty.
class SpriteDrink : public LayeredBlock {
 public:
  int DrinkID = 1;

  bool EnableBoosterCandyPack() const override { return true; }
  using BlockInterface::Initialize;
  // `extraHits` is 0 for a drink that one hit empties.
  void Initialize(int id, int extraHits);
  void BlockCrush(int fromCrushId, int subId) override;
  // A hit of whatever colour.
  void CrushByForce();
};

}  // namespace Fizzgrove
