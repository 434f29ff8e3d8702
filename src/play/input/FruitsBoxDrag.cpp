/*
 * Keeps the line drawn from a fruits box as a list of stops, each with its cell and the piece of
 * line that leads to it. Begin lays the first stop, Reach adds or removes stops as the pointer
 * moves, and Finish empties the list. Stops leave through CutBackTo, so that their drawn segments
 * go with them.
 */
#include "play/input/FruitsBoxDrag.h"

#include <algorithm>

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/blocks/BlockInterface.h"
#include "board/blocks/containers/FruitsBoxDragEnable.h"
#include "board/chips/Chip.h"

namespace Fizzgrove {

namespace {

// Empty when what lies on top of the cell takes no part in a drag.
Ref<FruitsBoxDragEnable> DraggablePieceOn(Ref<Slot> slot) {
  if (!slot) return {};
  // A block hides the chip beneath it, so that chip cannot join the line.
  const Ref<Behaviour> top = slot->block ? Ref<Behaviour>(slot->block) : Ref<Behaviour>(slot->GetChip());
  return top ? top->Get<FruitsBoxDragEnable>() : Ref<FruitsBoxDragEnable>();
}

bool IsFruitsBox(const FruitsBoxDragEnable& piece) { return piece.putType == FruitsBoxDragEnable::PutType::FruitsBox; }

bool MayFollow(FruitsBoxDragEnable& last, FruitsBoxDragEnable& next) {
  // Both parent slots are set anew before they are compared.
  last.SetParentSlot();
  next.SetParentSlot();
  if (!last.parentSlot || !next.parentSlot) return false;
  const BoardPosition step = next.parentSlot->Cell() - last.parentSlot->Cell();
  // Diagonal steps count as neighbours: (1, 1) passes and (2, 0) does not.
  if (std::abs(step.x) > 1 || std::abs(step.y) > 1) return false;
  // A box joins with anything, so the colour can change only by way of a box.
  return IsFruitsBox(last) || IsFruitsBox(next) || last.Get<Chip>()->id == next.Get<Chip>()->id;
}

}  // namespace

void FruitsBoxDrag::Begin(Ref<Slot> slot) {
  CutBackTo(0);
  const Ref<FruitsBoxDragEnable> piece = DraggablePieceOn(slot);
  if (piece && IsFruitsBox(*piece)) stops_.push_back({piece, slot, {}});
}

void FruitsBoxDrag::Reach(Ref<Slot> slot) {
  const Ref<FruitsBoxDragEnable> piece = DraggablePieceOn(slot);
  if (!piece || !IsUnderWay()) return;
  const auto passed = std::ranges::find(stops_, slot, &Stop::slot);
  // The reached cell itself stays: with stops A, B, C, going back to A keeps one stop. Resting on
  // the last cell cuts nothing.
  if (passed != stops_.end()) return CutBackTo(passed - stops_.begin() + 1);

  const Stop last = stops_.back();
  if (!last.piece || !MayFollow(*last.piece, *piece)) return;
  stops_.push_back({piece, slot, BoardManager::main->GetNewFruitBoxDragLine(last.slot->Position(), slot->Position())});
}

std::vector<Ref<Slot>> FruitsBoxDrag::Finish() {
  std::vector<Ref<Slot>> cells;
  for (const Stop& stop : stops_) {
    if (stop.slot) cells.push_back(stop.slot);
  }
  // The cells are copied out first, because this empties the list.
  CutBackTo(0);
  return cells;
}

void FruitsBoxDrag::CutBackTo(size_t length) {
  for (; stops_.size() > length; stops_.pop_back()) Destroy(stops_.back().segment);
}

}  // namespace Fizzgrove
