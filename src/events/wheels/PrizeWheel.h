#pragma once

#include <vector>
#include "frame/Prelude.h"

namespace Fizzgrove {

// A wheel of eight slices under a pointer that ticks as they pass. Slice 0 is at the top when it rests, and the others
// follow clockwise. Its parts are "Body" and "Pointer".
class PrizeWheel : public Behaviour {
 public:
  static constexpr int MaxItem = 8;

  // Draws a slice by the `prob` of each. The weights need not add up to anything in particular.
  static int Draw(const auto& slices) {
    int total = 0;
    for (const auto& slice : slices) total += slice.prob;
    int draw = Random::Rules().Range(0, total), index = 0;
    for (const auto& slice : slices) {
      if ((draw -= slice.prob) < 0) return index;
      ++index;
    }
    return 0;
  }

  void Awake() override;
  void OnDestroy() override { loopSound.Stop(); }

  // Whirls, slows down, and stops with that slice under the pointer.
  Routine SpinTo(int slice);

 private:
  void Rest();
  // The fast whirl, and the landing that follows it.
  Tween DoRotateBoardTween();
  Tween EndSpin(int slice);

  Ref<SceneObject> rouletteBody, selectBar;
  Sound loopSound;
};

}  // namespace Fizzgrove
