#pragma once

#include "board/combinations/WingMixEffect.h"

namespace Fizzgrove {

// A 2x2 chip with an area bomb: a wing that explodes where it lands.
class Chip2x2SimpleBombMixEffect : public WingMixEffect {
 protected:
  Routine MixEffect() override;
};

}  // namespace Fizzgrove
