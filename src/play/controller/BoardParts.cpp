/*
 * Gathers the cells of an area under a pivot, so that one tween moves them all, and puts the board
 * in order afterwards. A PartPivot has to outlive its tween, since its destructor returns the
 * cells.
 */
#include "play/controller/BoardParts.h"

#include "play/GameMain.h"
#include "play/controller/BoardQueries.h"

namespace Fizzgrove {

PartPivot::PartPivot(std::string name, const BoardArea& area, Vec2 position)
    : pivot_(SceneObject::Create(std::move(name), BoardManager::main->slotGroup)) {
  pivot_->SetPosition(position);
  for (const Ref<Slot> slot : LiveSlots()) {
    if (!area.Contains(slot->Cell())) continue;
    slot->object()->SetParent(pivot_);
    slots_.push_back(slot);
  }
}

PartPivot::~PartPivot() {
  // The pivot may already be gone, and then there is nothing to hand back.
  if (!pivot_) return;
  for (const Ref<Slot> slot : slots_) {
    SceneObject& cell = *slot->object();
    cell.SetParent(pivot_->Parent(), false);
    // The place follows from the cell's coordinates at this moment, so coordinates changed under
    // the pivot decide where it lands.
    cell.SetLocalPosition(BoardManager::GetLocalSlotPosition(slot->Cell()));
    cell.SetLocalRotation(0);
    cell.SetLocalScale(1);
  }
  Destroy(pivot_);
}

Routine PulsePart(BoardArea area, BoardPosition centre) {
  // Lives in the routine's frame, so the cells return once the tween has ended.
  const PartPivot pivot("scale_center", area, BoardManager::main->GetSlotPosition(centre.x, centre.y));
  co_await BoardManager::main->TweenScaleSlot(pivot.object(), Ease::OutQuad);
}

void SettleMovedCells() {
  BoardManager& board = *BoardManager::main;
  board.DrawBoardOutline();
  board.FadeBoardOutline(true);
  board.RefreshNearSlots();
  if (!GameMain::main->IsCollectTarget(CollectBlockType::RescueGingerMan)) return;
  for (const BoardPosition cell : kAllCells) GameMain::main->CheckRescueGingerMan(cell.x, cell.y);
}

}  // namespace Fizzgrove
