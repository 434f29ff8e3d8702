#pragma once

#include "board/combinations/BombMixEffect.h"

namespace Fizzgrove {

class BlockInterface;

// Two rainbow bombs, or the candy pack: the whole board, in rings that grow from the effect's cell.
class RainbowRainbowMixEffect : public BombMixEffect {
 public:
  // For the candy pack, which has made this effect the chip of the chosen cell. It ends the effect.
  Routine BoosterKingCandyEffect() { return Run(CandyPack()); }

 protected:
  Routine MixEffect() override;

 private:
  Routine CandyPack();
  // `afterHit` is given each block that is still there after its cell was crushed.
  Routine CrushRings(void (*afterHit)(Ref<BlockInterface>));
};

}  // namespace Fizzgrove
