#pragma once

#include "board/combinations/WingMixEffect.h"
#include "level/Powerup.h"

namespace Fizzgrove {

// A 2x2 chip with a line bomb: a wing that clears the row or the column where it lands.
class Chip2x2HVBombMixEffect : public WingMixEffect {
 public:
  Powerup powerUp = Powerup::ColorHBomb;

  void Configure(const Properties& properties) override;

 protected:
  Routine MixEffect() override;
};

}  // namespace Fizzgrove
