#pragma once

#include <vector>

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/chips/Chip.h"
#include "level/MapData.h"

namespace Fizzgrove {

// Questions that several parts of the level controller ask of the live board.

inline bool HasBoard() { return BoardManager::main && BoardManager::main->slotGroup; }

// Empty while there is no board.
inline std::vector<Ref<Slot>> LiveSlots() {
  return HasBoard() ? BoardManager::main->AllSlots() : std::vector<Ref<Slot>>();
}

inline ChipType ChipTypeIn(Ref<Slot> slot) {
  const Ref<Chip> chip = slot->GetChip();
  return chip ? chip->chipType : ChipType::None;
}

// The cell holds a plain chip that is not on its way out.
inline bool HoldsPlainChip(Ref<Slot> slot) {
  return ChipTypeIn(slot) == ChipType::SimpleChip && !slot->GetChip()->destroing;
}

inline bool IsMode(GoalTarget mode) { return MapData::main->target == mode; }

}  // namespace Fizzgrove
