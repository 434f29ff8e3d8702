#pragma once

#include "board/combinations/BombMixEffect.h"

namespace Fizzgrove {

// Two area bombs: a square of five by five cells.
class SimpleSimpleMixEffect : public BombMixEffect {
 protected:
  Routine MixEffect() override;
};

}  // namespace Fizzgrove
