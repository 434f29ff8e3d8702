#include "board/blocks/ChipCover.h"

#include "board/BusyHold.h"
#include "board/Slot.h"
#include "board/cells/SlotGravity.h"
#include "play/GameMain.h"

namespace Fizzgrove {

void ChipCover::Initialize() {
  BlockInterface::Initialize();
  slot->slotGravity->SetEnabled(false);
}

void ChipCover::OnDestroy() {
  // A rail may have carried it to another cell since.
  if (slot && slot->slotGravity) slot->slotGravity->SetEnabled(true);
}

Routine ChipCover::Uncover(float seconds) {
  // The chips that it lets fall belong to this turn.
  const BusyHold busy(&GameMain::matching, BusyNote::Of(*object()));
  co_await WaitSeconds(seconds);
  LeaveCell();
  GameMain::main->CheckRescueGingerMan(slot->x, slot->y);
  Destroy(object());
}

}  // namespace Fizzgrove
