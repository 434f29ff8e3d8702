/*
 * Keeps count of the wings in flight: TakeOff resets the count and must come before the first
 * LaunchWing, each landing lowers it, and WingsLanded waits for zero.
 */
#include "board/combinations/WingMixEffect.h"

#include "board/Slot.h"
#include "board/specials/Chip2x2.h"

namespace Fizzgrove {

void WingMixEffect::TakeOff() {
  ParentRemove();
  ReleaseCells();
  // Its cell may scroll off the board before the wings land.
  object()->SetParent(Pool::Of(object())->object());
  wingsInAir_ = 0;
  landing_ = cell_;
}

void WingMixEffect::LaunchWing() {
  if (!home_) return;
  ++wingsInAir_;
  const auto landed = [this, life = Life()](Ref<Slot> target) {
    // The effect may have begun another life while the wing flew, and a late landing must not
    // lower the new count.
    if (life != Life()) return;
    --wingsInAir_;
    if (target) landing_ = target->Cell();
  };
  Chip2x2::HoveringChip(home_, id, {this, landed});
}

Wait WingMixEffect::WingsLanded() const {
  return WaitUntil([this] { return wingsInAir_ == 0; });
}

}  // namespace Fizzgrove
