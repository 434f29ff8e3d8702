// A hit on a cell goes through its layers in a fixed order: moving parts, floor, chip, block.
#include "board/BoardManager.h"
#include "board/ScoreManager.h"
#include "board/Slot.h"
#include "board/blocks/BlockInterface.h"
#include "board/chips/Chip.h"
#include "frame/Utils.h"
#include "level/MapData.h"
#include "play/GameMain.h"
#include "play/effects/ScoreEffect.h"

namespace Fizzgrove {
namespace {

// Carries out a hit on one cell and reports whether it struck a block that was still standing.
// SlotCrush tells the moving and rotating parts, treats floor and chip, and ends in BlockCrush,
// which may spread the hit to blocks beside the cell. DelaySlotCrush sends the same hit later.
// While the computer plays in a versus game, the floor is filled instead of crushed and no points
// are given.
bool IsComputersTurn() {
  return MapData::main->target == GoalTarget::RescueVS && GameMain::main->currentTurn != VSTurn::Player;
}

// The jelly goal is tested first, so on such a level rock candy stays untouched even when
// doPaintJelly is false.
void CrushFloor(Slot& slot, bool doPaintJelly) {
  if (MapData::main->target == GoalTarget::Jelly) {
    if (doPaintJelly) slot.PaintJelly();
  } else if (IsComputersTurn()) {
    slot.RockCandyFill();
  } else {
    slot.RockCandyCrush();
  }
}

// A line bomb that is hit along its own line is turned, so that it fires across the hit.
Ref<Chip> TurnAcrossHit(Ref<Chip> chip, Side crushDir) {
  const bool isAlongRow = chip->chipType == ChipType::HBomb && (crushDir == Side::Left || crushDir == Side::Right);
  const bool isAlongColumn = chip->chipType == ChipType::VBomb && (crushDir == Side::Top || crushDir == Side::Bottom);
  if (chip->destroing || !(isAlongRow || isAlongColumn)) return chip;
  const auto [x, y] = chip->GetSlot()->Cell();
  // The new bomb keeps the old one's id. An HBomb hit from the left or right becomes a ColorVBomb.
  // The result can be null, which the caller checks before destroying it.
  return BoardManager::main->AddPowerup(x, y, isAlongRow ? Powerup::ColorVBomb : Powerup::ColorHBomb, chip->id, true);
}

}  // namespace

bool BoardManager::SlotCrush(int x, int y, bool radius, ScoreType scoreType, bool includeCrushChip,
                             int addScoreBlockCount, int fromCrushId, Side crushDir, bool doPaintJelly, int subId,
                             bool isSpecialBlock) {
  // Without a board the hit counts for nothing, which covers a delayed one that finds the board
  // gone.
  if (!slotGroup) return false;
  // The parts hear of the hit before the slot is looked at, so they can react even where there is
  // no slot or it can't be crushed.
  for (MapDataMovingSlot& part : boardData->listMovingSlot) part.CheckTriggerCrushSlot(x, y);
  for (MapDataRotationSlot& part : boardData->listRotationSlot) part.CheckTriggerCrushSlot(x, y);

  const Ref<Slot> slot = GetSlot(x, y);
  // There is no block to find here, but with radius set BlockCrush still reaches the neighbours.
  if (!slot) return BlockCrush(x, y, radius, fromCrushId, subId);
  if (!slot->canBeCrush) return false;

  const bool isCovered = slot->block && MapData::IsBlockTypeIncludingChip(slot->block->blockType);
  // A block of any kind shields the floor beneath it.
  if (!slot->block) CrushFloor(*slot, doPaintJelly);
  if (const Ref<Chip> chip = slot->GetChip(); includeCrushChip && chip && !chip->isMuteki) {
    // Scored before the chip is turned or destroyed, while its id can still be read.
    SetScore(x, y, scoreType, chip->id, addScoreBlockCount);
    if (const Ref<Chip> victim = TurnAcrossHit(chip, crushDir)) {
      victim->DestroyChip(fromCrushId, crushDir, false, isSpecialBlock);
    }
  }
  // BlockCrush spreads only from a cell without a block. isCovered was read before the chip was
  // hit, so the hit doesn't spread even if destroying the chip has taken the block away.
  return BlockCrush(x, y, radius && !isCovered, fromCrushId, subId);
}

bool BoardManager::BlockCrush(int x, int y, bool radius, int fromCrushId, int subId) {
  if (const Ref<Slot> slot = GetSlot(x, y); slot && !slot->canBeCrush) return false;

  if (radius && !GetBlock(x, y)) {
    for (Side side : Utils::straightSides) {
      const Ref<Slot> neighbour = GetNearSlot(x, y, side);
      if (!neighbour || !neighbour->canBeCrush || !neighbour->block) continue;
      // Neighbours decide for themselves whether a hit beside them counts, and they don't affect
      // the return value.
      if (neighbour->block->CanBeCrushedByNearSlot()) neighbour->block->BlockCrush(fromCrushId, subId);
    }
  }

  const Ref<BlockInterface> block = GetBlock(x, y);
  if (!block) return false;
  // Read before the call, which may start the breaking. A further hit on a breaking block is still
  // passed on, but returns false.
  const bool wasStanding = !block->destroying;
  block->BlockCrush(fromCrushId, subId);
  return wasStanding;
}

void BoardManager::DelaySlotCrush(int x, int y, bool radius, ScoreType scoreType, bool includeCrushChip,
                                  int addScoreBlockCount, int fromCrushId, float delay, Side crushDir,
                                  bool doPaintJelly, int subId) {
  // The arguments are captured by value, because this call has returned by the time the hit runs.
  const auto crush = [=, this] {
    SlotCrush(x, y, radius, scoreType, includeCrushChip, addScoreBlockCount, fromCrushId, crushDir, doPaintJelly,
              subId);
  };
  Invoke(delay, {this, crush});
}

void BoardManager::SetScore(int x, int y, ScoreType scoreType, int colorId, int addScoreBlockCount) {
  const Ref<Slot> slot = GetSlot(x, y);
  if (!slot || scoreType == ScoreType::None || IsComputersTurn()) return;
  GameMain& game = *GameMain::main;
  const int base =
      ScoreManager::GetScoreUnit(scoreType) + std::max(0, addScoreBlockCount) * ScoreManager::baseBlockScore;
  // A combo of 0 counts as 1, and bonus time ignores the combo. With a unit of 60, a block score
  // of 20, two extra blocks and a combo of 3, the points are (60 + 40) * 3 = 300.
  const int points = base * (game.isBonusTime ? 1 : std::max(1, game.ComboCount));
  game.SetScore(game.Score() + points);
  ScoreEffect::SetScoreEffect(points, slot->Position(), colorId);
}

}  // namespace Fizzgrove
