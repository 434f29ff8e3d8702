/*
 * Reads the pointer once per frame and turns it into a chip swap, a chip click or a fruits box
 * line. Update hands the frame to HandlePointer, where a press picks the chip or begins a line,
 * and the frames after it measure the way moved. A line under way takes all of the pointer's input
 * until it is let go. The picked chip outlives a short press, so that a second press on a
 * neighbour can finish the swap, until the timer in Update drops it.
 */
#include "play/input/ControlAssistant.h"

#include "board/AnimationAssistant.h"
#include "board/blocks/containers/FruitsBox.h"
#include "frame/Utils.h"
#include "play/GameMain.h"
#include "play/controller/BoardQueries.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {

namespace {

constexpr float kSwipePixels = 30;
constexpr float kSecondTapSeconds = 1;

// An exact diagonal counts as vertical.
Side SideOfSwipe(Vec2 move) {
  // The longer axis wins: a move of (-35, 20) is a swipe to the left, and (30, 30) goes to the
  // top.
  if (std::abs(move.y) >= std::abs(move.x)) return move.y > 0 ? Side::Top : Side::Bottom;
  return move.x > 0 ? Side::Right : Side::Left;
}

// Null unless they are straight neighbours.
Side SideBetween(Ref<Slot> from, Ref<Slot> to) {
  for (const Side side : Utils::straightSides) {
    if (from && (*from)[side] == to) return side;
  }
  return Side::Null;
}

}  // namespace

void ControlAssistant::Awake() { main = this; }

void ControlAssistant::Update() {
  const Ref<GameMain> game = GameMain::main;
  if (Time::Scale() == 0 || !game) return;
  if (!game->isGameResult) HandlePointer();

  // Time counts only while the game is playing, so a pause in play does not use up the second
  // tap's time.
  if (firstTap_ && game->isPlaying) waitingTimeAfterFirstTap_ += Time::Delta();
  if (waitingTimeAfterFirstTap_ > kSecondTapSeconds) {
    ReleasePressedChip();
    waitingTimeAfterFirstTap_ = 0;
    firstTap_ = false;
  }
}

bool ControlAssistant::AcceptsInput() {
  const Ref<GameMain> game = GameMain::main;
  return game && game->isPlaying && !game->isFirstBoardSetting && !game->PauseControl && game->CanIWait() &&
         game->isTurnResultEnd && !game->isConnectedMarzipath && !game->isGameResult && game->moveCount != 0 &&
         !game->IsGameSuccess(true) && !game->canBombCandyFactory && !PopupManager::Instance().CurrentPopup &&
         Slot::isFirstJellyComplete;
}

Ref<Slot> ControlAssistant::GetSlotFromTouch() const {
  if (!HasBoard()) return {};
  // Worked out from the grid, so that the line between two cells always belongs to one of them.
  const Vec2 point = Camera::Main()->ScreenToWorld(Input::PointerPosition());
  // Rounding picks the nearest cell: 1.4 cells from the position of slot (0, 0) gives 1, and 1.6
  // gives 2.
  const Vec2 cell = glm::round((point - BoardManager::main->GetSlotPosition(0, 0)) / BoardManager::slotoffset);
  return BoardManager::main->GetSlot(static_cast<int>(cell.x), static_cast<int>(cell.y));
}

void ControlAssistant::HandlePointer() {
  // The press comes first, so that a line begun in this frame is already followed below.
  if (Input::PointerPressed()) HandlePress();
  if (fruitsBoxDrag_.IsUnderWay()) return FollowFruitsBoxDrag();
  if (!pressedChip_) return;

  const Vec2 move = Input::PointerPosition() - pressPoint_;
  // A flick can cover its whole way in the frame of the release.
  const bool isFlick = Input::PointerReleased() && Length(move) >= kSwipePixels;
  // With the pointer up and no flick, the chip is kept as it is, ready for the second tap.
  if (!Input::PointerHeld() && !isFlick) return;

  const Ref<Slot> under = GetSlotFromTouch();
  // The shake has to come before the swap or release below, since both clear the pressed chip that
  // it needs.
  CheckCantSwap(under);
  under ? CheckSwap(move) : ReleasePressedChip();
}

void ControlAssistant::HandlePress() {
  const Ref<Slot> slot = GetSlotFromTouch();
  if (!slot) return ReleasePressedChip();
  if (AcceptsInput()) fruitsBoxDrag_.Begin(slot);

  // A press beside the chip picked earlier completes a two-tap swap. Any other press makes its own
  // chip the picked one, or none if the cell has no chip.
  const Side side = pressedChip_ && slot->GetChip() ? SideBetween(pressedChip_->GetSlot(), slot) : Side::Null;
  if (side != Side::Null) return SwapTowards(side);

  pressedChip_ = slot->GetChip();
  pressPoint_ = Input::PointerPosition();
  shaken_ = false;
  OnTimerAfterFirstTap();
}

void ControlAssistant::FollowFruitsBoxDrag() {
  fruitsBoxDrag_.Reach(GetSlotFromTouch());
  // The line is taken away even if CrushFruitsBox then refuses it. The vector from Finish lives
  // until the call returns, which keeps the span over it valid.
  if (!Input::PointerHeld()) CrushFruitsBox(fruitsBoxDrag_.Finish());
}

void ControlAssistant::OnTimerAfterFirstTap() {
  if (!pressedChip_) return;
  firstTap_ = true;
  waitingTimeAfterFirstTap_ = 0;
}

void ControlAssistant::CheckSwap(Vec2 move) {
  if (!pressedChip_) return;
  // This runs in each frame that the pointer is held, so a way below 30 pixels counts as a tap
  // until it grows long enough for a swipe.
  Length(move) < kSwipePixels ? Tap() : SwapTowards(SideOfSwipe(move));
}

void ControlAssistant::Tap() {
  const Ref<Slot> slot = pressedChip_->GetSlot();
  AcceptsInput() && slot && slot->canBeControl ? pressedChip_->OnClick() : ReleasePressedChip();
}

void ControlAssistant::SwapTowards(Side side) {
  // The chip is cleared before the checks, so one press gives one attempt at a swap, even when it
  // is refused. Both callers make sure that a chip is pressed.
  const Ref<Chip> chip = std::exchange(pressedChip_, {});
  const Ref<Slot> slot = chip->GetSlot();
  if (AcceptsInput() && slot && (*slot)[side] && (*slot)[side]->canBeControl) chip->Swap(side);
}

void ControlAssistant::CheckCantSwap(Ref<Slot> under) {
  const bool isBarred = !under || under->block;
  // The exchange stands last, so the flag is set only when a shake is really played.
  if (isBarred && AcceptsInput() && !std::exchange(shaken_, true)) AnimationAssistant::main->ShakeChip(pressedChip_);
}

void ControlAssistant::CrushFruitsBox(std::span<const Ref<Slot>> line) {
  // A lone box is no line, and costs no turn.
  if (line.size() < 2 || !AcceptsInput()) return;
  GameMain::main->TurnStart();
  GameMain::main->EventCounter();
  for (const Ref<Slot> slot : line) {
    if (const Ref<FruitsBox> box = slot->block.As<FruitsBox>()) {
      box->RemoveBlock();
    } else {
      BoardManager::main->SlotCrush(slot->x, slot->y, true, ScoreType::Match3);
    }
  }
  GameMain::main->TurnEnd();
}

}  // namespace Fizzgrove
