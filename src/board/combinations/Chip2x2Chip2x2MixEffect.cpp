/*
 * Launches three wings, at 0, 0.1 and 0.2 seconds, and ends once they have landed.
 */
#include "board/combinations/Chip2x2Chip2x2MixEffect.h"

namespace Fizzgrove {

Routine Chip2x2Chip2x2MixEffect::MixEffect() {
  constexpr int kWings = 3;
  TakeOff();
  for (int wing = 0; wing < kWings; ++wing) {
    if (wing > 0) co_await WaitSeconds(0.1f);
    LaunchWing();
  }
  co_await WingsLanded();
}

}  // namespace Fizzgrove
