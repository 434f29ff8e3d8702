/*
 * Chooses the cell that a wing flies to and keeps several wings from wasting hits on the same one.
 * Two priority lists, one for painting jelly and one for level goals, filter the free cells and
 * pick among them. A choice is recorded either by marking the cell or, for obstacles with hits to
 * spare, by lowering a target level; ReleaseTarget undoes both.
 */
#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/blocks/BlockInterface.h"
#include "board/blocks/RockCandy.h"
#include "board/specials/Chip2x2.h"
#include "frame/Utils.h"
#include "play/hud/CPanelGameUI.h"
#include "play/hud/InGameUICollectBlock.h"
#include "play/hud/InGameUIOrientationPortrait.h"

namespace Fizzgrove {
namespace {

using Cells = std::vector<Ref<Slot>>;

template <class Predicate>
Cells FreeCellsWhere(Predicate accepts) {
  Cells cells = BoardManager::main->AllSlots();
  // A marked cell is out for every search built on this function, while a cell with just a hit
  // claimed stays in.
  std::erase_if(cells, [&](Ref<Slot> slot) { return slot->_isTargeting || !accepts(*slot); });
  return cells;
}

bool HoldsItem(const Slot& slot) { return slot.GetChip() && slot.GetChip()->chipType == ChipType::BringDown; }
bool HasCrushableBlock(const Slot& slot) { return slot.block && slot.canBeCrush; }
bool NeedsJelly(const Slot& slot) { return slot.canBeCrush && !(slot.JellyLayer && slot.JellyLayer->Enabled()); }

Ref<Slot> Reserve(Ref<Slot> slot) {
  // An empty slot passes straight through, so a search that found nothing can be wrapped without a
  // check.
  if (slot) slot->_isTargeting = true;
  return slot;
}

Ref<Slot> AnyOf(const Cells& cells) { return cells.empty() ? Ref<Slot>() : Random::Rules().Pick(cells); }

// Claims one hit of an obstacle that will need another, which leaves its cell open to the next wing.
bool ReserveHit(Ref<Slot> slot) {
  if (!slot) return false;
  // Without rock candy, a block with targetLevel 3 grants two such claims, going to 2 and then 1.
  // The next call returns false, and the caller marks the whole cell instead.
  if (slot->block && (slot->block->targetLevel > 1 || slot->IsExistRockCandy())) {
    --slot->block->targetLevel;
    return true;
  }
  if (slot->rockCandy && slot->rockCandy->targetLevel > 1) {
    --slot->rockCandy->targetLevel;
    return true;
  }
  return false;
}

// A chip of the first colour that the goals still need. The HUD's count remembers the chips already aimed at.
Ref<Slot> CollectBlock() {
  const auto& goals = CPanelGameUI::Instance()->varPortrait->dicCollectObjs;
  for (int color = 0; color < kChipColorCount; ++color) {
    const auto goal = goals.find(static_cast<CollectBlockType>(color));
    if (goal == goals.end() || goal->second->remainCnt == 0) continue;
    const Ref<Slot> slot =
        AnyOf(FreeCellsWhere([color](const Slot& cell) { return cell.GetChip() && cell.GetChip()->id == color; }));
    // The count drops only when a chip was found, so a failed search does not use up part of the
    // goal.
    if (slot) --goal->second->remainCnt;
    // Later colours are not tried. When the first needed colour has no free chip, the result is
    // empty and TargetForGoals moves on to obstacles.
    return slot;
  }
  return {};
}

// The first free cell in the way of a bring-down item.
Ref<Slot> SearchBringDown() {
  for (const Ref<Slot> item : FreeCellsWhere([](const Slot& cell) { return cell.canBeCrush && HoldsItem(cell); })) {
    const Side down = item->DropSide();
    // The walk follows the item's own drop side and steps over marked cells and other items. If it
    // runs out of neighbours, the next item is tried.
    Ref<Slot> ahead = item->nearSlot[down];
    while (ahead && (ahead->_isTargeting || HoldsItem(*ahead))) ahead = ahead->nearSlot[down];
    if (ahead) return ahead;
  }
  return {};
}

Ref<Slot> AnyPlainChip() {
  return AnyOf(FreeCellsWhere(
      [](const Slot& cell) { return cell.canBeCrush && cell.GetChip() && !cell.GetChip()->isSpecialBlock; }));
}

// Blocks on cells without jelly come first, then a cell in the way of a bring-down item, then
// other cells without jelly, and a plain chip last.
Ref<Slot> TargetForJelly() {
  const Cells blocks = FreeCellsWhere([](const Slot& cell) { return cell.block && NeedsJelly(cell); });
  if (const Ref<Slot> slot = AnyOf(blocks)) return ReserveHit(slot) ? slot : Reserve(AnyOf(blocks));
  if (const Ref<Slot> slot = SearchBringDown()) return Reserve(slot);
  if (const Ref<Slot> slot = AnyOf(FreeCellsWhere(NeedsJelly))) return Reserve(slot);
  return Reserve(AnyPlainChip());
}

// A chip that a goal needs comes first, then an obstacle, then a cell in the way of a bring-down
// item, and a plain chip last.
Ref<Slot> TargetForGoals() {
  if (const Ref<Slot> slot = CollectBlock()) return Reserve(slot);
  const Cells obstacles =
      FreeCellsWhere([](const Slot& cell) { return HasCrushableBlock(cell) || cell.IsExistRockCandy(); });
  if (const Ref<Slot> slot = AnyOf(obstacles)) return ReserveHit(slot) ? slot : Reserve(slot);
  if (const Ref<Slot> slot = SearchBringDown()) return Reserve(slot);
  return Reserve(AnyPlainChip());
}

}  // namespace

Ref<Slot> Chip2x2::TargetSlot(bool isPaintJelly) { return isPaintJelly ? TargetForJelly() : TargetForGoals(); }

void Chip2x2::ReleaseTarget(Ref<Slot> target) {
  if (!target) return;
  target->_isTargeting = false;
  if (target->block) target->block->SetLevel();
  // Taken from the present level rather than by adding one back, because the hit may have landed.
  // If a claim lowered the target from 3 to 2 and the hit did the same to the level, 2 is right
  // and 3 would be too many.
  if (target->rockCandy) target->rockCandy->targetLevel = target->rockCandy->Level();
}

}  // namespace Fizzgrove
