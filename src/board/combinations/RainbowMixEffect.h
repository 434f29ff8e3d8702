#pragma once

#include <vector>

#include "board/combinations/BombMixEffect.h"

namespace Fizzgrove {

// What the effects share in which a rainbow bomb works on one colour: it spins and hums in its cell, and no chip falls.
class RainbowMixEffect : public BombMixEffect {
 public:
  void OnDespawned() override;

 protected:
  void BeginRainbow();
  void StartHum();
  void EndRainbow();
  // In random order, the cells whose chip has the colour `targetId`, or the commonest colour when that is -1.
  std::vector<Ref<Slot>> CellsOfTargetColor(bool plainChipsOnly) const;

 private:
  Ref<SceneObject> useEffect_;
  Sound loopSound;
};

}  // namespace Fizzgrove
