#pragma once

#include "board/specials/Blast.h"
#include "board/specials/SpecialChip.h"

namespace Fizzgrove {

// A bomb that clears its row or its column, outwards from its cell.
class LineBomb : public SpecialChip {
 public:
  using SpecialChip::ShowCreateEffect;
  void ShowCreateEffect() override;
  Routine DestroyChipFunction(bool isCombine) override;
  void Awake() override;

 protected:
  explicit LineBomb(Axis axis) : axis_(axis) {}

 private:
  Axis axis_;
};

}  // namespace Fizzgrove
