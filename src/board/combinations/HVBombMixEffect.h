#pragma once

#include "board/combinations/BombMixEffect.h"

namespace Fizzgrove {

// Two line bombs: the row and the column.
class HVBombMixEffect : public BombMixEffect {
 protected:
  Routine MixEffect() override;
};

}  // namespace Fizzgrove
