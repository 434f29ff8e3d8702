#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

class Slot;

// A wing: it flies on a curve to a reserved cell and crushes it. The board does not wait for it.
class Chip2x2Homing : public Behaviour {
 public:
  void Init(Ref<Slot> targetSlot, int colorID, bool isPaint, Action<Ref<Slot>> onComplete);

  void OnDespawned() override;

 private:
  Routine InitWing(int colorID);
  Routine Homing();
  void KeepTargetValid();
  void Land(int colorID);

  Vec2 bend_{0};  // From the middle of the way to the curve's control point.
  Ref<Slot> _targetSlot;
  bool _isJelly = false;
  Action<Ref<Slot>> _OnComplete;
};

}  // namespace Fizzgrove
