/*
 * Keeps a cell's holder and its chip linked in both directions, and writes each change into the
 * live board data.
 */
#include "board/cells/SlotForChip.h"

#include "board/Slot.h"
#include "board/chips/Chip.h"
#include "level/MapBoardData.h"

namespace Fizzgrove {
namespace {

// A bring-down object has no colour, but its cell must not read as empty.
constexpr int kBringDownGridValue = 2;

void RecordColor(const Slot& slot, int color) {
  if (MapBoardData* data = slot.LiveBoardData()) data->chips[slot.Cell()] = color;
}

}  // namespace

void SlotForChip::Awake() { slot = Get<Slot>(); }

Ref<Slot> SlotForChip::operator[](Side side) const { return slot->nearSlot[side]; }

void SlotForChip::SetChip(Ref<Chip> newChip) {
  if (!newChip) return;
  // The chip leaves its former holder first, so that cell is recorded as empty. Release then lets
  // go of whatever this holder still had.
  newChip->ParentRemove();
  Release();
  chip = newChip;
  chip->parentSlot = this;
  if (chip->object()->Parent() != object()) chip->object()->SetParent(object());
  RecordColor(*slot, chip->chipType == ChipType::BringDown ? kBringDownGridValue : chip->id);
}

void SlotForChip::Release() {
  // The chip may already name another holder, and that link must stay.
  if (chip && chip->parentSlot == this) chip->parentSlot = {};
  chip = {};
  RecordColor(*slot, MapBoardData::kNoChip);
}

}  // namespace Fizzgrove
