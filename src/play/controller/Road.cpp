// On a road level, milk flows from the entry gate through every cell that has been cleared of rock candy.

#include "board/blocks/creatures/RescueFriend.h"
#include "board/blocks/threads/ConnectionObj.h"
#include "frame/Utils.h"
#include "play/GameMain.h"
#include "play/controller/BoardQueries.h"
#include "play/hud/CPanelGameUI.h"

namespace Fizzgrove {

namespace {

constexpr float kBeforeMilkSeconds = 0.6f;

bool TakesMilk(Ref<Slot> slot) { return slot && !slot->isRailRoad && !slot->IsExistRockCandy(); }
bool IsFilling(Ref<Slot> slot) { return slot && slot->isFillSweet; }
bool IsFull(Ref<Slot> slot) { return slot && slot->IsFilledSweet; }

// Milk passes a corner only beside a cell that it has reached.
bool IsOpen(const Slot& slot, Side side) {
  if (!slot[side]) return false;
  return !Utils::IsDiagonalSide(side) || IsFilling(slot[Utils::SideHorizontal(side)]) ||
         IsFilling(slot[Utils::SideVertical(side)]);
}

bool HasFullNeighbour(const Slot& slot, std::span<const Side> sides) {
  return std::ranges::any_of(sides, [&slot](Side side) { return IsFull(slot[side]) && IsOpen(slot, side); });
}

void CollectFromRoad(Ref<BlockInterface> block) {
  if (const Ref<RescueFriend> stranded = block.As<RescueFriend>()) stranded->Rescue();
  if (const Ref<ConnectionObj> piece = block.As<ConnectionObj>()) piece->Rescue();
}

// The goal's icon counts the friends on the board, and was ticked off with the last board's.
void ShowFriendsOfNewBoard() {
  const int friends = BoardManager::main->remainRescueFriendInBoard;
  if (friends > 0 && !GameMain::IsTestPlay())
    CPanelGameUI::Instance()->UpdateCollect(CollectBlockType::RescueFriend, friends);
}

}  // namespace

Routine GameMain::MarzipathRoutine() {
  co_await WaitSeconds(kBeforeMilkSeconds);
  while (HasBoard()) {
    if (isConnectedMarzipath && isTurnResultEnd && !isFirstBoardSetting) co_await waitConnectedMarzipath();
    if (!isConnectedMarzipath) {
      isChecked_.Fill(false);
      const MapBoardData& board = *BoardManager::main->boardData;
      isConnectedMarzipath = CheckMarzipath(board.gateEnterX, board.gateEnterY) || RemainCheckMarzipath();
    }
    CheckRemainSlotHaveToFillMilk();
    co_await NextFrame();
  }
}

// The flood passes only cells whose fill has begun to move, so the milk is seen to advance cell by cell.
bool GameMain::CheckMarzipath(int x, int y) {
  if (!isPlaying || !isChecked_.Contains(x, y)) return false;
  isChecked_(x, y) = true;
  const BoardManager& board = *BoardManager::main;
  const Ref<Slot> slot = board.GetSlot(x, y);
  if (!TakesMilk(slot)) return false;

  slot->FillMilk();
  if (slot->block) CollectFromRoad(slot->block);
  for (const Side side : Utils::allSides) {
    if (!slot->IsEnableContinuousDiagonalFill() || !IsOpen(*slot, side)) continue;
    const BoardPosition next = (*slot)[side]->Cell();
    if (!isChecked_[next] && CheckMarzipath(next.x, next.y)) return true;
  }
  if (!board.boardData->IsExitPosition(x, y)) return false;
  isConnectedOnlyMarzipath = true;
  return board.remainRescueFriendInBoard == 0;
}

bool GameMain::RemainCheckMarzipath() {
  return std::ranges::any_of(kAllCells, [this](BoardPosition cell) {
    return !isChecked_[cell] && IsFull(BoardManager::main->GetSlot(cell)) && CheckMarzipath(cell.x, cell.y);
  });
}

bool GameMain::CheckRemainSlotHaveToFillMilk() {
  bool hasStopped = true;
  for (const Ref<Slot> slot : LiveSlots()) {
    if (IsFull(slot) || !TakesMilk(slot) || !HasFullNeighbour(*slot, Utils::allSides)) continue;
    slot->FillMilk();
    if (HasFullNeighbour(*slot, Utils::straightSides)) hasStopped = false;
  }
  return hasStopped;
}

Routine GameMain::waitConnectedMarzipath() {
  if (!IsMode(GoalTarget::Marzipath)) co_return;
  co_await WaitWhile([this] { return isLockDrop; });  // A slime may still be growing.
  co_await WaitStill();
  co_await WaitUntil(
      [this] { return CheckRemainSlotHaveToFillMilk() && IsCompletedThrowCollectItem() && completeBombCandyFactory; });
  if (!isConnectedMarzipath) co_return;
  // A level that is already won stays on its board.
  if (!isGameResult && !IsGameSuccess(true)) {
    co_await BoardManager::main->GoNextMapOrClear();
    ShowFriendsOfNewBoard();
  }
  isConnectedMarzipath = isConnectedOnlyMarzipath = false;
}

}  // namespace Fizzgrove
