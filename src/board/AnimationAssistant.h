#pragma once

#include "frame/Prelude.h"
#include "frame/Side.h"

namespace Fizzgrove {

class Chip;
class Slot;

// Plays the player's swap, one at a time: it stands when it makes a match or combines two specials, and is undone
// otherwise. Also exchanges chips for a shuffle and carries them through teleports. Attributes: forceSwap,
// swapDuration.
class AnimationAssistant : public Behaviour {
 public:
  static inline Ref<AnimationAssistant> main;

  bool forceSwap = false;     // A swap stands even without a match.
  float swapDuration = 0.2f;  // Seconds, one way.
  bool Swaping = false;

  // `a` is the chip that the player moved. A swap that cannot be made now is refused silently.
  void SwapTwoItem(Ref<Chip> a, Ref<Chip> b, Side swapDirection);
  // The chips change cells at once, and then fly there by themselves.
  void SwapTwoItemNow(Ref<Chip> a, Ref<Chip> b);
  void ShakeChip(Ref<Chip> chip);
  Routine TeleportChipRoutine(Ref<Chip> chip, Ref<Slot> target);

  void Configure(const Properties& properties) override;
  void Awake() override { main = this; }

 private:
  class Swap;

  bool CanSwap(Ref<Chip> a, Ref<Chip> b) const;
  Routine SwapTwoItemRoutine(Ref<Chip> a, Ref<Chip> b, Side swapDirection);
};

}  // namespace Fizzgrove
