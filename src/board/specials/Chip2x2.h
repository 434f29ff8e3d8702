#pragma once

#include "board/specials/SpecialChip.h"
#include "level/Powerup.h"

namespace Fizzgrove {

class Slot;

// The special that a square of four makes. It goes off as a wing that flies to the cell where it helps most.
class Chip2x2 : public SpecialChip {
 public:
  // Launches a wing, at `targetSlot` or else at a cell chosen now. `onComplete` hears of the cell that it hit; when
  // the board has nothing to aim at, no wing starts and it hears of none, inside the call.
  static void HoveringChip(Ref<Slot> fromSlot, int colorID, Action<Ref<Slot>> onComplete = {},
                           Ref<Slot> targetSlot = {});
  // Chooses a target and reserves the cell, or one of its hits. Empty when no cell qualifies.
  static Ref<Slot> TargetSlot(bool isPaintJelly);
  // Gives up what TargetSlot reserved.
  static void ReleaseTarget(Ref<Slot> target);

  using SpecialChip::ShowCreateEffect;
  // With `isCombineRainbow` the chip reserves its target now rather than when it goes off.
  void ShowCreateEffect(bool isCombineRainbow) override;
  Routine DestroyChipFunction(bool isCombine) override;
  void Awake() override;
  void OnDespawned() override;

 private:
  Ref<Slot> _tartgetSlot;
};

}  // namespace Fizzgrove
