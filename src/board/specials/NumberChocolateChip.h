#pragma once

#include "board/chips/Chip.h"

namespace Fizzgrove {

// The picture of a chocolate's number, which is held to 1 to 9.
const Sprite* ChocolateNumberSprite(int inOrder);

// A released number chocolate. It matches like a plain chip, and its crush releases the next number.
class NumberChocolateChip : public Chip {
 public:
  int colorID = 4;
  int inOrder = 0;

  void Initialize(int colorId, int order);
  Routine DestroyChipFunction(bool isCombine) override;
  void Awake() override;
  void OnDespawned() override;
};

}  // namespace Fizzgrove
