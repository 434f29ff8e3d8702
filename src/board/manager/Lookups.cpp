// Finding cells and what lies on them.
#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/cells/Sides.h"

namespace Fizzgrove {

// Answers what lies at a cell, with null where there is no board or no slot. GetNearSlot,
// GetBlock, GetChip and AllSlots go through GetSlot, so they share this rule. The positions and
// gate directions are worked out from the coordinates alone.
Ref<Slot> BoardManager::GetSlot(int x, int y) const {
  return boardData && boardData->GetSlot(x, y) ? slots(x, y) : Ref<Slot>();
}

Ref<Slot> BoardManager::GetNearSlot(int x, int y, Side side) const {
  return GetSlot(BoardPosition(x, y) + StepOf(side));
}

// Compares the slots' own x and y instead of indexing the grid.
Ref<Slot> BoardManager::GetSlotFromSlotPosition(int x, int y) const {
  for (const Ref<Slot> slot : AllSlots()) {
    if (slot->x == x && slot->y == y) return slot;
  }
  return {};
}

std::vector<Ref<Slot>> BoardManager::AllSlots() const {
  std::vector<Ref<Slot>> all;
  all.reserve(kAllCells.size());
  for (BoardPosition cell : kAllCells) {
    if (const Ref<Slot> slot = GetSlot(cell)) all.push_back(slot);
  }
  return all;
}

Ref<BlockInterface> BoardManager::GetBlock(int x, int y) const {
  const Ref<Slot> slot = GetSlot(x, y);
  return slot ? slot->block : Ref<BlockInterface>();
}

Ref<Chip> BoardManager::GetChip(int x, int y) const {
  const Ref<Slot> slot = GetSlot(x, y);
  return slot ? slot->GetChip() : Ref<Chip>();
}

Vec2 BoardManager::GetSlotPosition(int x, int y) const {
  return (slotGroup ? slotGroup->Position() : Vec2(0)) + GetLocalSlotPosition({x, y});
}

Vec2 BoardManager::GetLocalSlotPosition(BoardPosition cell) {
  // The middle of the board is the origin: with a width of 9, column 4 lies at 0 and column 0 at
  // -4 * slotoffset.
  return (Vec2(cell.x, cell.y) - Vec2(width - 1, height - 1) / 2.0f) * slotoffset;
}

Side BoardManager::GetGateDirection(int gateX, int gateY) {
  // Rows are tested first, so the corner (0,0) counts as bottom. A cell on no edge ends as Right,
  // which CreateGate has to sort out.
  if (gateY == 0) return Side::Bottom;
  if (gateY == height - 1) return Side::Top;
  return gateX == 0 ? Side::Left : Side::Right;
}

}  // namespace Fizzgrove
