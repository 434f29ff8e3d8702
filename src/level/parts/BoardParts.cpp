/*
 * Resets the moving and rotating parts of a board for play, arms them when a cell they cover is
 * crushed, and writes them as level text.
 */
#include <fmt/format.h>

#include "engine/scene/Pool.h"
#include "level/parts/MapDataMovingSlot.h"
#include "level/parts/MapDataRotationSlot.h"

namespace Fizzgrove {

void MapDataBoardPart::InitForGamePlay() {
  isTrigger = false;
  ClearEffects();
}

void MapDataBoardPart::CheckTriggerCrushSlot(int slotX, int slotY) {
  if (Area().Contains({slotX, slotY})) isTrigger = true;
}

void MapDataBoardPart::ClearEffects() {
  for (const auto effect : listEffects) {
    // Empty references and pieces without a pool are passed over, yet they leave the list as well.
    if (const auto pool = effect ? engine::Pool::Of(effect) : nullptr) pool->Despawn(effect);
  }
  listEffects.clear();
}

void MapDataMovingSlot::InitForGamePlay() {
  MapDataBoardPart::InitForGamePlay();
  isMoveReverse = false;
}

std::string MapDataMovingSlot::GetJsonFormat() const {
  // Start (1,2), target (3,2) and size 2 by 3 give "1232:23". With no separators inside a group,
  // each number must be a single digit to be told apart.
  return fmt::format("{}{}{}{}:{}{}", startX, startY, targetX, targetY, width, height);
}

std::string MapDataRotationSlot::GetJsonFormat() const {
  return fmt::format("{}{}:{}{}", centerX, centerY, size, isClockwork ? 'C' : 'R');
}

}  // namespace Fizzgrove
