/*
 * Moves everything on the rails one cell on. Each loop is first emptied into a list of cargoes and
 * then filled again from it, so the slots hold their new contents at once and the tweens only
 * bring the pictures after them. The board stays frozen meanwhile, and the shading of gravity is
 * redone before it is released.
 */
#include "board/blocks/BlockInterface.h"
#include "board/cells/SlotGravity.h"
#include "play/GameMain.h"
#include "play/controller/BoardPause.h"
#include "play/controller/BoardQueries.h"

namespace Fizzgrove {

namespace {

// What a rail cell hands on to the next.
struct Cargo {
  Ref<Slot> from;
  Ref<Chip> chip;
  Ref<BlockInterface> block;
  bool gravity;
  bool handsChipsOn;
};

Cargo Unload(Ref<Slot> slot) {
  const Cargo cargo{slot, slot->GetChip(), slot->block, slot->gravity, slot->slotGravity->Enabled()};
  if (cargo.chip) cargo.chip->ParentRemove();
  slot->SetChip({});
  slot->SetBlock({});
  return cargo;
}

// The side from which things come out of a portal, by the picture of the rail there.
BoardPosition EntryStep(int railImage) {
  constexpr BoardPosition kRight(1, 0), kLeft(-1, 0), kUp(0, 1), kDown(0, -1);
  constexpr std::array kSteps{BoardPosition(), kLeft,  kRight, kUp,   kDown, kDown, kLeft, kUp,
                              kRight,          kRight, kUp,    kLeft, kDown};
  // A number outside the table gives no step, so the piece starts on its target. Image 2 gives
  // right: a piece bound for (4, 5) starts at (5, 5).
  return railImage >= 0 && railImage < std::ssize(kSteps) ? kSteps[railImage] : BoardPosition();
}

Vec2 StartOfRide(const Slot& from, const Slot& to) {
  // Cells side by side differ by 1 in all: (2, 3) to (2, 4) is a plain ride, while (2, 3) to (7,
  // 3) goes through a portal.
  if (std::abs(from.x - to.x) + std::abs(from.y - to.y) == 1) return from.Position();
  const BoardPosition entry = to.Cell() + EntryStep(BoardManager::main->boardData->railImage[to.Cell()]);
  return BoardManager::main->GetSlotPosition(entry.x, entry.y);
}

void Deliver(const Cargo& cargo) {
  const Ref<Slot> to = cargo.from->railNextSlot;
  to->gravity = cargo.gravity;
  to->slotGravity->SetEnabled(cargo.handsChipsOn);
  to->SetChip(cargo.chip);
  to->SetBlock(cargo.block);
  if (cargo.block) cargo.block->slot = to;

  for (const Ref<Behaviour> piece : {Ref<Behaviour>(cargo.chip), Ref<Behaviour>(cargo.block)}) {
    if (!piece) continue;
    piece->object()->SetPosition(StartOfRide(*cargo.from, *to));
    Tweens::LocalMove(piece->object(), Vec2(0), GameMain::MoveRailAnimationDuration);
  }
}

void AdvanceLoop(Ref<Slot> start) {
  // Every cell is emptied before the first is filled, or a delivery would overwrite cargo not yet
  // taken. The railNextSlot chain must lead back to start, for nothing else ends the loop.
  std::vector<Cargo> cargoes{Unload(start)};
  for (Ref<Slot> slot = start->railNextSlot; slot != start; slot = slot->railNextSlot) cargoes.push_back(Unload(slot));
  for (const Cargo& cargo : cargoes) Deliver(cargo);
}

}  // namespace

Routine GameMain::DoMoveRailBoard() {
  co_await WaitStill();
  if (isGameResult) co_return;
  {
    const BoardPause pause(BoardPause::kFreeze);
    for (const Ref<Slot> start : BoardManager::main->listRailStartSlot) {
      if (start) AdvanceLoop(start);
    }
    co_await WaitSeconds(MoveRailAnimationDuration);
    co_await NextFrame();  // Tweens take their last step after the routines.
    SlotGravity::Reshading();
  }
  co_await WaitSettled();
}

}  // namespace Fizzgrove
