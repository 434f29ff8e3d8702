#pragma once

#include "board/specials/SpecialChip.h"

namespace Fizzgrove {

// The area bomb. It crushes the 13 cells within two steps of its own.
class SimpleBomb : public SpecialChip {
 public:
  using SpecialChip::ShowCreateEffect;
  void ShowCreateEffect() override;
  Routine DestroyChipFunction(bool isCombine) override;
  void Awake() override;
};

}  // namespace Fizzgrove
