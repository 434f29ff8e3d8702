// Scrolling a digging board by a line: the leading cells leave, and new ones come in from the level's dig grid.
#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/cells/SlotGenerator.h"
#include "board/spawn/Pooling.h"
#include "frame/SoundSFX.h"
#include "level/MapData.h"
#include "play/GameMain.h"
#include "play/hud/CPanelGameUI.h"

namespace Fizzgrove {
namespace {

// Moves a digging board on by one line at a time and fills the freed line from the level's dig
// grid. ProcessDigMoveNextLine raises currentLineDataIndex and runs ProcessDigBoard, which sends
// each cell off the board or one step on, and makes new cells on the last line. The index has to
// rise before the new cells are made, since the dig grid is read relative to it. isProcessDigBoard
// keeps a second scroll from starting while one is running.
BoardPosition ScrollStep() { return MapData::main->GetDiggingDirectionXYDelta(); }
BoardPosition DigCellOf(int x, int y) { return MapData::main->TransformXYConsiderCurrentLineDataIndex(x, y); }

// Each cell comes before the one that will move into its place.
auto CellsInScrollOrder() {
  const BoardPosition step = ScrollStep();
  auto cells = kAllCells;
  for (BoardPosition& cell : cells) {
    // With step (0, 1), y is mirrored: row 0 becomes kBoardSide - 1, so the leading row is handled
    // first and its place is free when the row behind moves in. For negative steps the plain order
    // already does this.
    if (step.x > 0) cell.x = kBoardSide - 1 - cell.x;
    if (step.y > 0) cell.y = kBoardSide - 1 - cell.y;
  }
  return cells;
}

Tween ScrollTo(const Slot& slot, BoardPosition cell) {
  const GameMain& game = *GameMain::main;
  // A tween still running on the slot would pull it towards its old target at the same time.
  Tweens::Kill(slot.object());
  return Tweens::LocalMove(slot.object(), BoardManager::GetLocalSlotPosition(cell), game.movingSlotTime)
      .SetEase(game.movingSlotEase);
}

// Expects a closed rail. The walk ends at the cell looked for, or at the last slot before it would
// come back to start, so a loop is gone round once at most.
bool RailPasses(Ref<Slot> start, Ref<Slot> cell) {
  Ref<Slot> slot = start;
  while (slot != cell && slot->railNextSlot != start) slot = slot->railNextSlot;
  return slot == cell;
}

}  // namespace

Routine BoardManager::ProcessDigMoveNextLine() {
  // Goes on line by line as long as the digging condition holds, so one call can scroll several
  // lines.
  do {
    if (isProcessDigBoard) co_return;
    co_await NextFrame();
    // Tested again after the wait, because in that frame another scroll may have begun or the
    // board may have been removed.
    if (isProcessDigBoard || !slotGroup) co_return;
    DigAddUpLineDataIndex();
    if (DigCheckLineDataIndexEnd()) co_return;
    CPanelGameUI::Instance()->EnableGameCameraMasking(CPanelGameUI::GameCameraMaskingType::Digging);
    co_await ProcessDigBoard();
  } while (GameMain::main->CheckDiggingCondition());
}

Routine BoardManager::ProcessDigBoard() {
  // A level without a digging direction has nothing to scroll.
  if (ScrollStep() == BoardPosition()) co_return;
  isProcessDigBoard = true;
  SoundSFX::Play(SFXIndex::DigLine);
  // The cells change places in the grid during this loop, while the tweens only show it
  // afterwards. The neighbour links can therefore be refreshed at once, without waiting for the
  // movement.
  for (const auto [x, y] : CellsInScrollOrder()) DigExecuteForLoopContents(x, y);
  RefreshNearSlots();
  // As long as the tweens take; the mask and the flag must last until the cells have arrived.
  co_await WaitSeconds(GameMain::main->movingSlotTime);
  CPanelGameUI::Instance()->DisableGameCameraMasking();
  isProcessDigBoard = false;
}

void BoardManager::DigExecuteForLoopContents(int x, int y) {
  if (DigCheckRangeOut(x, y)) {
    StartRoutine(ProcessDigDestroySlot({x, y}));
    return;
  }
  const BoardPosition step = ScrollStep();
  MoveSlot(x, y, x + step.x, y + step.y, GameMain::main->movingSlotTime, GameMain::main->movingSlotEase);
  // Only the line where new cells come in goes further. Its old cells have just moved on, which
  // DigCreateSlot relies on.
  if (!MapData::main->DigCheckLastLine(x, y)) return;

  const Ref<Slot> slot = DigCreateSlot(x, y);
  if (!slot) return;
  DigCreateBlock(x, y);
  DigCreateChip(x, y);
  DigCreatePowerups(x, y);
  // Comes last, so that block, chip and powerup are already on the slot when it slides in.
  ScrollTo(*slot, {x, y});
}

bool BoardManager::DigCheckRangeOut(int x, int y) const { return !(BoardPosition(x, y) + ScrollStep()).IsOnBoard(); }

Routine BoardManager::ProcessDigDestroySlot(BoardPosition grid) {
  const Ref<Slot> leaving = GetSlot(grid);
  // The cell one step behind, which is about to take this place. Both slots are looked up before
  // the grid entry is cleared.
  const Ref<Slot> successor = GetSlot(grid - ScrollStep());
  // Done before the null test, so that the data of a hole is cleared too.
  DigDestroySlotData(grid.x, grid.y);
  if (!leaving) co_return;

  leaving->nearSlot = {};
  // A rail that loses one of its cells is no longer whole, so its start is dropped from the list.
  std::erase_if(listRailStartSlot, [leaving](Ref<Slot> start) { return RailPasses(start, leaving); });
  ScrollTo(*leaving, grid + ScrollStep());
  // The object must live until it has slid out of view; the grid forgot it earlier.
  co_await WaitSeconds(GameMain::main->movingSlotTime);
  DigDestroySlot(leaving, successor);
}

void BoardManager::DigDestroySlotData(int x, int y) {
  slots(x, y) = {};
  boardData->slots(x, y) = false;
  boardData->chips(x, y) = 0;
  boardData->blocks(x, y) = IBlockType::None;
  boardData->tunnel(x, y) = 0;
}

// The generator stays at its place on the board, and so passes to the cell that has moved there.
void BoardManager::DigDestroySlot(Ref<Slot> fromSlot, Ref<Slot> toSlot) {
  if (!fromSlot) return;
  const BoardPosition cell = fromSlot->Cell();
  // The generator tables are keyed by places on the board, not by slots. Where the leaving slot
  // had a generator, its successor gets one unless it already has it.
  if (toSlot && fromSlot->generator && (dicGeneratorDrop.contains(cell) || dicGeneratorSpecialDrop.contains(cell))) {
    toSlot->object()->GetOrAdd<SlotGenerator>();
  }
  ReturnAllToPools(fromSlot->object());
  Destroy(fromSlot->object());
}

// The new cell starts one step outside the board.
Ref<Slot> BoardManager::DigCreateSlot(int x, int y) {
  // A place that is still taken gives null, and the caller then makes no block or chip either.
  if (boardData->slots(x, y)) return {};
  const MapData& level = *MapData::main;
  const BoardPosition cell(x, y), source = DigCellOf(x, y);
  // CreateSlot reads these entries, so they are copied from the dig grid first. The tables for the
  // board are indexed by cell, those of the dig grid by source.
  boardData->slots[cell] = true;
  boardData->rail[cell] = false;
  boardData->rockCandyTile[cell] = level.rockCandyTileDig[source];
  boardData->dropDirection[cell] = level.dropDirectionDig[source];
  boardData->dropLock[cell] = level.dropLockDig[source];
  boardData->param1[cell] = level.param1Dig[source];
  boardData->param2[cell] = level.param2Dig[source];
  boardData->chips[cell] = MapBoardData::kNoChip;

  // The chequers go on from the neighbour's, whichever way the board scrolls.
  const Ref<Slot> slot = CreateSlot(cell, (x + y + level.currentLineDataIndex) % 2);
  // ScrollTo later brings it from here to its cell, in step with the rest of the board.
  slot->object()->SetLocalPosition(GetLocalSlotPosition(cell - ScrollStep()));
  slot->Initialize();
  return slot;
}

void BoardManager::DigCreateBlock(int x, int y) {
  CompatibleCreateBlock(x, y, MapData::main->blocksDig[DigCellOf(x, y)]);
}

// The dig grid says only whether there is a chip; its colour is drawn.
void BoardManager::DigCreateChip(int x, int y) {
  const IBlockType block = MapData::main->blocksDig[DigCellOf(x, y)];
  // A reference, so the corrections below are written back to the level's dig grid.
  int& code = MapData::main->chipsDig[DigCellOf(x, y)];
  if (MapData::IsBlockTypeIncludingChip(block)) {
    // A block that holds a chip gets a random one if the grid names none; a block that holds none
    // clears the code.
    code = std::max(code, MapBoardData::kRandomChip);
  } else if (block != IBlockType::None) {
    code = MapBoardData::kNoChip;
  }
  if (code >= 0 && !MapBoardData::IsReservedChipCode(code)) GetNewSimpleChip(x, y, GetSlot(x, y)->Position());
}

void BoardManager::DigCreatePowerups(int x, int y) {
  const Powerup power = MapData::main->powerUpsDig[DigCellOf(x, y)];
  if (power != Powerup::None) AddPowerup(x, y, power);
}

void BoardManager::DigAddUpLineDataIndex() { ++MapData::main->currentLineDataIndex; }

bool BoardManager::DigCheckLineDataIndexEnd() const {
  const MapData& level = *MapData::main;
  if (ScrollStep() == BoardPosition()) return false;
  return level.currentLineDataIndex > (ScrollStep().x != 0 ? level.widthDig : level.heightDig);
}

bool BoardManager::IsDigBlock(int x, int y) const { return GetSlot(x, y) && IsDiggable(boardData->blocks(x, y)); }

// Measures how far along the scroll direction the foremost diggable block lies. With a side of 9,
// row 6 gives 6 for step (0, 1), and row 2 gives 8 - 2 = 6 for step (0, -1). The result is 0 both
// for a block on the first line and for no block at all.
int BoardManager::SearchHighestDigBlock() const {
  const BoardPosition step = ScrollStep();
  int furthest = 0;
  for (const auto [x, y] : kAllCells) {
    if (!IsDigBlock(x, y)) continue;
    const int along = x * step.x + y * step.y;
    furthest = std::max(furthest, step.x + step.y < 0 ? kBoardSide - 1 + along : along);
  }
  return furthest;
}

}  // namespace Fizzgrove
