#pragma once

#include <vector>

#include "board/combinations/RainbowMixEffect.h"
#include "level/Powerup.h"

namespace Fizzgrove {

// A rainbow bomb with another special: every plain chip of that colour becomes such a special, and all of them go off.
class RainbowBombMixEffect : public RainbowMixEffect {
 public:
  Powerup targetBomb = Powerup::SimpleBomb;

  void Configure(const Properties& properties) override;

 protected:
  Routine MixEffect() override;

 private:
  bool MakesLineBombs() const { return targetBomb == Powerup::ColorHBomb || targetBomb == Powerup::ColorVBomb; }
  std::vector<Ref<Slot>> CellsWithTargetBomb() const;
  void Convert(const Slot& slot) const;
  // False when the cell has nothing left to set off.
  bool SetOff(Slot& slot) const;
};

}  // namespace Fizzgrove
