/*
 * Shifts whole areas of the board and decides when a dig board scrolls. DoMoveBoard waits for the
 * board to be still, gathers the parts that are due and either lets them pulse at the opening or
 * hands them to MoveParts. That freezes the board, starts all parts at once, waits for the slowest
 * and only then ends each part's move and settles the cells. Generators travel with their cells.
 */
#include "frame/SoundSFX.h"
#include "play/GameMain.h"
#include "play/controller/BoardParts.h"
#include "play/controller/BoardPause.h"
#include "play/controller/BoardQueries.h"

namespace Fizzgrove {

namespace {

constexpr int kScrollAtDigDepth = 2;  // The board scrolls until its furthest dig block lies beyond this line.
constexpr float kQuickScrollShare = 0.3f;

template <class T>
void MoveEntry(PositionMap<T>& map, BoardPosition from, BoardPosition to) {
  const T* entry = map.Find(from);
  if (!entry) return;
  // Copied out first, because erase ends the life of what entry points to. An entry already
  // waiting at the target stays, and the moved one is dropped.
  const T list = *entry;
  map.erase(from);
  if (!map.contains(to)) map[to] = list;
}

void MoveGenerator(BoardManager& board, BoardPosition from, BoardPosition to) {
  if (!from.IsOnBoard() || !to.IsOnBoard()) return;
  if (std::exchange(board.bringDownGenerator[from], false)) board.bringDownGenerator[to] = true;
  MoveEntry(board.dicGeneratorDrop, from, to);
  MoveEntry(board.dicGeneratorSpecialDrop, from, to);
}

// Answers the seconds that its cells will travel.
float StartMoving(BoardManager& board, const MapDataMovingSlot& part) {
  SoundSFX::Play(SFXIndex::GameBoardMove);
  float seconds = 0;
  for (const auto& [fromX, fromY, toX, toY] : GameMain::GetMovingPathEachSlot(part)) {
    seconds =
        std::max(seconds, board.MoveSlot(fromX, fromY, toX, toY, GameMain::waitingTimeMovingBoardByOne, Ease::OutQuad));
    MoveGenerator(board, {fromX, fromY}, {toX, toY});
  }
  return seconds;
}

// The pointers lead into the board data's listMovingSlot, which must not grow or shrink while this
// runs.
Routine MoveParts(std::vector<MapDataMovingSlot*> parts) {
  const BoardPause pause(BoardPause::kFreeze);
  const Ref<BoardManager> board = BoardManager::main;
  float seconds = 0;
  for (const MapDataMovingSlot* part : parts) seconds = std::max(seconds, StartMoving(*board, *part));
  board->OffBoardOutline();
  co_await WaitSeconds(seconds);
  co_await NextFrame();  // Tweens take their last step after the routines.

  for (MapDataMovingSlot* part : parts) {
    part->MoveEndGamePlay();
    board->DrawMovingSlotOutlineEffect(*part);
  }
  SettleMovedCells();
}

}  // namespace

// The leading cells come first, so that none is put onto a cell of the part that has not moved yet.
std::vector<GameMain::FromToCoordinate> GameMain::GetMovingPathEachSlot(const MapDataMovingSlot& movingSlot) {
  const BoardArea from = movingSlot.Area();
  const BoardArea to = movingSlot.isMoveReverse ? movingSlot.StartArea() : movingSlot.TargetArea();
  const BoardPosition step = to.topLeft - from.topLeft;

  std::vector<FromToCoordinate> path;
  for (int column = 0; column < from.width; ++column) {
    // A part on columns 2 to 4 that moves right by 1 is handled as 4, 3, 2. y grows upwards, so a
    // part that moves down starts with its bottom row.
    const int x = step.x > 0 ? from.BottomRight().x - column : from.topLeft.x + column;
    for (int row = 0; row < from.height; ++row) {
      const int y = step.y < 0 ? from.BottomRight().y + row : from.topLeft.y - row;
      path.push_back({x, y, x + step.x, y + step.y});
    }
  }
  return path;
}

Routine GameMain::DoMoveBoard(bool firstMove) {
  co_await WaitStill();
  if (isGameResult) co_return;

  std::vector<MapDataMovingSlot*> parts;
  for (MapDataMovingSlot& part : BoardManager::main->boardData->listMovingSlot) {
    // The first move takes every part without asking its trigger.
    if (firstMove || part.IsTriggerOnGamePlay()) parts.push_back(&part);
  }
  if (firstMove && onFirstAction) {
    RoutineHandle lastPulse;
    for (MapDataMovingSlot* part : parts) lastPulse = StartRoutine(DoScaleMovingBoard(part));
    co_await lastPulse;
  } else if (!parts.empty()) {
    co_await MoveParts(parts);
  }
  co_await WaitSettled();
}

Routine GameMain::DoScaleMovingBoard(MapDataMovingSlot* movingSlot) {
  return PulsePart(movingSlot->Area(), movingSlot->StartArea().topLeft);
}

bool GameMain::CheckDiggingCondition() {
  const int depth = BoardManager::main->SearchHighestDigBlock();
  // At a depth of 2 both comparisons with the limit hold, so this scroll bounces and takes the
  // full time. A depth of 1 scrolls linearly in 0.3 of it, and 3 answers false, though ease and
  // time are set all the same.
  const bool isLastLine = depth >= kScrollAtDigDepth;
  movingSlotEase = isLastLine ? Ease::OutBounce : Ease::Linear;
  movingSlotTime = BoardManager::MOVING_SLOT_TIME * (isLastLine ? 1 : kQuickScrollShare);
  return depth <= kScrollAtDigDepth && !BoardManager::main->DigCheckLineDataIndexEnd();
}

}  // namespace Fizzgrove
