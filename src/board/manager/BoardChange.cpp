// Moving cells about, and going on to a level's next board.
#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/cells/Sides.h"
#include "board/cells/SlotGenerator.h"
#include "board/cells/SlotGravity.h"
#include "board/spawn/Pooling.h"
#include "level/MapData.h"
#include "play/GameMain.h"
#include "play/hud/CPanelGameUI.h"

namespace Fizzgrove {
namespace {

constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.24f;
constexpr float kPulseHoldSeconds = 0.5f;
constexpr float kPauseBeforeChangeSeconds = 0.75f;
constexpr float kPanSeconds = 1;
constexpr float kBoardPitch = BoardManager::slotoffset * (kBoardSide + 1);

}  // namespace

float BoardManager::MoveSlot(int fromX, int fromY, int targetX, int targetY, float movingTime, Ease easeType) {
  const BoardPosition from(fromX, fromY), to(targetX, targetY);
  const Ref<Slot> slot = GetSlot(from);
  if (!slot || !to.IsOnBoard()) return movingTime;

  const auto carry = [&](auto& grid) { grid[to] = std::exchange(grid[from], {}); };
  carry(slots);
  carry(boardData->slots);
  carry(boardData->chips);
  carry(boardData->blocks);
  carry(boardData->tunnel);
  boardData->safeObsSlot[to] = boardData->safeObsSlot[from];
  slot->x = to.x;
  slot->y = to.y;

  const Vec2 target = GetLocalSlotPosition(to);
  const float seconds = movingTime * std::cbrt(Distance(slot->object()->LocalPosition(), target) / slotoffset);
  Tweens::Kill(slot->object());
  Tweens::LocalMove(slot->object(), target, seconds).SetEase(easeType);
  return seconds;
}

Routine BoardManager::TweenScaleSlot(Ref<SceneObject> obj, Ease easeType) {
  co_await Tweens::Scale(obj, kPulseScale, kPulseSeconds).SetEase(easeType);
  co_await WaitSeconds(kPulseHoldSeconds);
  if (obj) co_await Tweens::Scale(obj, 1, kPulseSeconds).SetEase(easeType);
}

Routine BoardManager::GoNextMapOrClear() {
  if (++CurrentMapIndex < MapData::main->SubMapCount()) co_await MoveNextMap();
}

// Builds the next board beyond the exit gate and pans over to it. The camera stays there.
Routine BoardManager::MoveNextMap() {
  const Ref<GameMain> game = GameMain::main;
  co_await game->WaitSettled();
  game->IsMovingNextMap = true;
  co_await WaitSeconds(kPauseBeforeChangeSeconds);
  if (!slotGroup) co_return;  // The player has left the level.

  CPanelGameUI::Instance()->EnableGameCameraMasking(CPanelGameUI::GameCameraMaskingType::Marzipath);
  const Vec2 way = VectorOf(GetGateDirection(boardData->gateExitX, boardData->gateExitY)) * kBoardPitch;
  const Vec2 nextAnchor = anchor_ + way;
  SetAsideBoard();
  co_await NextFrame();

  game->SetBestMovesNull();
  ++MapData::main->currentBoardDataIndex;
  MapData::main->currentLineDataIndex = 0;
  CreateBoard();
  anchor_ = nextAnchor;
  slotGroup->SetPosition(anchor_ + Vec2(CentringShift(), 0));
  const Ref<SceneObject> camera = Camera::Main()->object();
  co_await Tweens::Move(camera, camera->Position() + way, kPanSeconds);

  // Building set isGameEnd, which keeps the old board's chips from counting as popped on their way out.
  ReturnAllToPools(oldSlotGroup);
  Destroy(oldSlotGroup);
  CPanelGameUI::Instance()->DisableGameCameraMasking();
  if (slotGroup) game->isGameEnd = false;
  game->IsMovingNextMap = false;
}

// Leaves the board standing, with its outline and figures, but no longer at work.
void BoardManager::SetAsideBoard() {
  for (const Ref<Slot> slot : AllSlots()) {
    DestroyBehaviour(slot->slotGravity);
    if (const auto generator = slot->Get<SlotGenerator>()) generator->SetEnabled(false);
  }
  oldSlotGroup = std::exchange(slotGroup, {});
  BoardOutlineGroup = {};
}

}  // namespace Fizzgrove
