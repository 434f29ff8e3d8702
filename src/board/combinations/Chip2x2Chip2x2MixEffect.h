#pragma once

#include "board/combinations/WingMixEffect.h"

namespace Fizzgrove {

// Two 2x2 chips: three wings.
class Chip2x2Chip2x2MixEffect : public WingMixEffect {
 protected:
  Routine MixEffect() override;
};

}  // namespace Fizzgrove
