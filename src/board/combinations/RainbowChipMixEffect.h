#pragma once

#include "board/combinations/RainbowMixEffect.h"

namespace Fizzgrove {

// A rainbow bomb going off: it throws a spark at every chip of the colour `targetId`, or of the commonest for -1.
class RainbowChipMixEffect : public RainbowMixEffect {
 protected:
  Routine MixEffect() override;

 private:
  // Answers how many seconds the spark flies.
  float ThrowSpark(const Slot& target) const;
};

}  // namespace Fizzgrove
