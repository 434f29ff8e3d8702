/*
 * Follows one swap at a time: the swap hook opens a record, the hooks for destroyed chips, new
 * specials and objectives add to it, and the end of the match solution sends and clears it. The
 * optional record doubles as the flag that a move is under way. A coroutine that only waits serves
 * as the timer for the "ByMatch" counters, which grow while it is running.
 */
#include "analytics/InGameEventAnalyticsManager.h"

#include "analytics/AppEventManager.h"
#include "board/Slot.h"
#include "board/chips/Chip.h"
#include "board/specials/Chip2x2.h"
#include "board/specials/ColorHBomb.h"
#include "board/specials/ColorVBomb.h"
#include "board/specials/RainbowBomb.h"
#include "board/specials/SimpleBomb.h"

namespace Fizzgrove {
namespace {

// Counted in frames, so its length in seconds follows the frame rate: about two seconds at 60
// frames a second, about four at 30.
constexpr int kMatchWindowFrames = 121;

// How many of a cell's four sides are shut by the board's edge, a wall or a block.
int Cornerness(const Slot& slot) {
  int shut = 0;
  for (const Side side : {Side::Top, Side::Bottom, Side::Right, Side::Left}) {
    // A missing neighbour stands for the edge or a wall, and is tested first because its block
    // cannot be read. A cell in the bottom left corner with a block above it gives 3.
    if (!slot[side] || slot[side]->block) ++shut;
  }
  return shut;
}

bool IsPowerUp(const Chip& chip) {
  return chip.Get<Chip2x2>() || chip.Get<ColorHBomb>() || chip.Get<ColorVBomb>() || chip.Get<SimpleBomb>() ||
         chip.Get<RainbowBomb>();
}

}  // namespace

void InGameEventAnalyticsManager::OnBeforeSwapChipEvent(Ref<Chip> pressedChip, Ref<Chip> targetChip) {
  // Both slots are read below. A swap that fails this test leaves an earlier record as it was.
  if (!pressedChip || !targetChip || !pressedChip->GetSlot() || !targetChip->GetSlot()) return;
  // The left or the upper chip comes first, whichever way the player swiped.
  const bool pressedIsFirst =
      pressedChip->GetSlot()->x < targetChip->GetSlot()->x || pressedChip->GetSlot()->y > targetChip->GetSlot()->y;
  // Pressing (3,5) and swiping to (2,5) makes the target chip1. Pressing (2,5) and swiping down to
  // (2,4) keeps the pressed chip first, as y grows upwards.
  const Chip& chip1 = pressedIsFirst ? *pressedChip : *targetChip;
  const Chip& chip2 = pressedIsFirst ? *targetChip : *pressedChip;
  const Slot& slot1 = *chip1.GetSlot();
  const Slot& slot2 = *chip2.GetSlot();
  // The counters are not named here, so they start again from their default of zero.
  _userChipMoveEventData = {.SessionId = AppEventManager::m_TempBox.SessionId,
                            .Chip1X = slot1.x,
                            .Chip1Y = slot1.y,
                            .Chip1Type = ToString(chip1.chipType),
                            .Chip1Cornerness = Cornerness(slot1),
                            .Chip2X = slot2.x,
                            .Chip2Y = slot2.y,
                            .Chip2Type = ToString(chip2.chipType),
                            .Chip2Cornerness = Cornerness(slot2)};
  // The window of a swap that made no match may still be open.
  _matchWindow.Stop();
  _matchWindow = StartRoutine(KeepMatchWindowOpen());
}

Routine InGameEventAnalyticsManager::KeepMatchWindowOpen() {
  for (int frame = 0; frame < kMatchWindowFrames; ++frame) co_await WaitEndOfFrame();
}

// ByMatch never exceeds ByMove: three chips removed inside the window and four after it give 3 and
// 7.
void InGameEventAnalyticsManager::Count(int& byMove, int& byMatch) const {
  ++byMove;
  if (_matchWindow.IsRunning()) ++byMatch;
}

void InGameEventAnalyticsManager::OnChipDestroyedEvent(Ref<Chip> chip) {
  auto& move = _userChipMoveEventData;
  if (!move || !chip) return;
  // A power-up counts here and again as a removed chip on the next line.
  if (IsPowerUp(*chip)) Count(move->PowerUpsUsedByMove, move->PowerUpsUsedByMatch);
  Count(move->ChipsRemovedByMove, move->ChipsRemovedByMatch);
}

void InGameEventAnalyticsManager::OnSpecialChipCreatedEvent(Ref<Chip> chip) {
  if (auto& move = _userChipMoveEventData; move && chip)
    Count(move->PowerUpsGeneratedByMove, move->PowerUpsGeneratedByMatch);
}

void InGameEventAnalyticsManager::OnObjectivesCollected() {
  if (auto& move = _userChipMoveEventData) Count(move->ObjectivesRemovedByMove, move->ObjectivesRemovedByMatch);
}

void InGameEventAnalyticsManager::OnMatchSolutionEndEvent() {
  if (!_userChipMoveEventData) return;
  AppEventManager::Instance().SendUserChipMoveEvent(*_userChipMoveEventData);
  // Without the reset, chips destroyed before the next swap would still be counted for this one.
  _userChipMoveEventData.reset();
  _matchWindow.Stop();
}

}  // namespace Fizzgrove
