/*
 * Turns square parts of the board by a quarter turn, first on screen and then in the data.
 * DoRotationBoard starts one routine for each part, so the parts turn side by side, and then waits
 * for the board to settle. TurnPart collects the chips and blocks, plays the tweens and calls
 * RenumberCells last, so slots keep their old coordinates during the animation. The routines hold
 * pointers into listRotationSlot, whose elements must stay in place while they run.
 */
#include "board/blocks/BlockInterface.h"
#include "board/cells/SlotGenerator.h"
#include "frame/SoundSFX.h"
#include "play/GameMain.h"
#include "play/controller/BoardParts.h"
#include "play/controller/BoardPause.h"
#include "play/controller/BoardQueries.h"

namespace Fizzgrove {

namespace {

constexpr float kLiftScale = 1.2f;
constexpr float kLiftSeconds = 0.24f;
constexpr float kHoldSeconds = 0.1f;
constexpr float kAfterTurnSeconds = 0.2f;
constexpr int kLiftedOrder = 100;  // Over the cells that stay.

Vec2 TurningPoint(const MapDataRotationSlot& part) {
  const Vec2 centre = BoardManager::main->GetSlotPosition(part.centerX, part.centerY);
  // With isGrid the pivot is not a cell's middle but half a cell off on both axes, the corner
  // where four cells meet.
  return part.isGrid ? centre - Vec2(BoardManager::slotoffset / 2) : centre;
}

// Works from the corner with the smallest x and y, so offsets run from 0 to size - 1. In a part of
// size 3, offset (0, 2) goes to (2, 2) clockwise and to (0, 0) the other way.
BoardPosition Turned(BoardPosition cell, const MapDataRotationSlot& part) {
  const BoardArea area = part.Area();
  const BoardPosition origin(area.topLeft.x, area.BottomRight().y);
  const BoardPosition in = cell - origin;
  const int last = part.size - 1;
  return origin + (part.isClockwork ? BoardPosition(in.y, last - in.x) : BoardPosition(last - in.y, in.x));
}

template <class T>
void TurnGrid(Grid<T>& grid, const MapDataRotationSlot& part) {
  // Reading from a copy is necessary, as a cell written in place would be lost before its own turn
  // to be moved.
  const Grid<T> before = grid;
  for (const BoardPosition cell : kAllCells) {
    if (part.Area().Contains(cell) && Turned(cell, part).IsOnBoard()) grid[Turned(cell, part)] = before[cell];
  }
}

// Generators keep their places on the board, whichever cell comes to lie there.
void RefitGenerator(Slot& slot, const MapBoardData& data) {
  // Cell() must already give the new place here, so RenumberCells sets x and y first.
  if (data.dicGeneratorDropBlock.contains(slot.Cell()) || data.dicGeneratorSpecialDropBlock.contains(slot.Cell())) {
    slot.object()->GetOrAdd<SlotGenerator>()->SetEnabled(true);
  } else if (const Ref<SlotGenerator> generator = slot.Get<SlotGenerator>()) {
    generator->SetEnabled(false);
  }
}

void RenumberCells(const std::vector<Ref<Slot>>& slots, const MapDataRotationSlot& part) {
  BoardManager& board = *BoardManager::main;
  MapBoardData& data = *board.boardData;
  // The slots and the three data grids turn together, or a cell's data would no longer match the
  // slot lying on it.
  TurnGrid(board.slots, part);
  TurnGrid(data.slots, part);
  TurnGrid(data.chips, part);
  TurnGrid(data.blocks, part);
  for (const Ref<Slot> slot : slots) {
    const BoardPosition cell = Turned(slot->Cell(), part);
    slot->x = cell.x;
    slot->y = cell.y;
    RefitGenerator(*slot, data);
  }
}

std::vector<Ref<SceneObject>> ContentsOf(const std::vector<Ref<Slot>>& slots) {
  std::vector<Ref<SceneObject>> contents;
  for (const Ref<Slot> slot : slots) {
    if (slot->GetChip()) contents.push_back(slot->GetChip()->object());
    if (slot->block) contents.push_back(slot->block->object());
  }
  return contents;
}

// Lifts the part, turns it with its chips and blocks staying upright, and sets it down.
Routine TurnPart(const MapDataRotationSlot* part) {
  const PartPivot pivot("rotation_center", part->Area(), TurningPoint(*part));
  const std::vector<Ref<SceneObject>> contents = ContentsOf(pivot.Slots());
  const float degrees = part->isClockwork ? -90 : 90;
  pivot.object()->SetSortingOrder(kLiftedOrder);

  co_await Tweens::Scale(pivot.object(), kLiftScale, kLiftSeconds).SetEase(Ease::OutBack);
  for (const Ref<SceneObject> piece : contents) {
    // This tween is not awaited: it runs beside the pivot's turn with the opposite angle and the
    // same duration, which cancels the turn for the piece.
    if (piece) Tweens::Rotate(piece, -degrees, GameMain::RoationBoardAnimationDuration);
  }
  co_await Tweens::Rotate(pivot.object(), degrees, GameMain::RoationBoardAnimationDuration);
  co_await Tweens::Scale(pivot.object(), 1, kLiftSeconds).SetDelay(kHoldSeconds);

  for (const Ref<SceneObject> piece : contents) {
    // Clears the counter-turn left on the piece. A piece may have gone during the tweens, hence
    // the test.
    if (piece) piece->SetLocalRotation(0);
  }
  RenumberCells(pivot.Slots(), *part);
}

}  // namespace

Routine GameMain::DoRotationBoard(bool firstMove) {
  co_await WaitStill();
  if (isGameResult) co_return;
  for (MapDataRotationSlot& part : BoardManager::main->boardData->listRotationSlot) {
    // On the first action an opening step only pulses the part. Otherwise the part really turns.
    StartRoutine(firstMove && onFirstAction ? DoScaleRotationBoard(&part) : DoRotationBoardEachBoard(&part, firstMove));
  }
  co_await WaitSettled();
}

Routine GameMain::DoRotationBoardEachBoard(MapDataRotationSlot* rotationSlot, bool firstMove) {
  if (!(firstMove || rotationSlot->IsTriggerOnGamePlay()) || !HasBoard() || !rotationSlot->IsOnBoard()) co_return;
  // Held until the routine ends, so it also covers settling and the short wait after it.
  const BoardPause pause(BoardPause::kFreeze);
  SoundSFX::PlayCap(SFXIndex::GameBoardRotate);
  BoardManager::main->FadeBoardOutline(false);
  co_await TurnPart(rotationSlot);

  rotationSlot->ClearEffects();
  BoardManager::main->DrawRotationSlotOutlineEffect(*rotationSlot);
  SettleMovedCells();
  co_await WaitSeconds(kAfterTurnSeconds);
  rotationSlot->MoveEndGamePlay();
}

Routine GameMain::DoScaleRotationBoard(MapDataRotationSlot* rotationSlot) {
  return PulsePart(rotationSlot->Area(), {rotationSlot->centerX, rotationSlot->centerY});
}

}  // namespace Fizzgrove
