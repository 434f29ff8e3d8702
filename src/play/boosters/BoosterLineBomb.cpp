/*
 * Puts a line bomb into the chosen cell and destroys it at once, which sets it off; the subclasses
 * only choose which bomb is spawned.
 */
#include "play/boosters/BoosterLineBomb.h"

#include "analytics/InGameEventAnalyticsManager.h"
#include "board/Slot.h"
#include "board/chips/Chip.h"
#include "board/spawn/SpawnStringBlock.h"
#include "frame/SoundSFX.h"

namespace Fizzgrove {

Routine BoosterLineBomb::Strike(Ref<Slot> slot) {
  SoundSFX::Play(SFXIndex::GameItemUseHammer);
  // Read before the cell is cleared. A blocked or empty cell, or a chip with a negative id, gives
  // colour 0.
  const int color = slot->GetChip() && !slot->block ? std::max(slot->GetChip()->id, 0) : 0;
  const Ref<Chip> spared = ClearCellForStrike(slot);

  const Ref<Chip> bomb = SpawnBomb(color)->Get<Chip>();
  slot->SetChip(bomb);
  bomb->object()->SetLocalPosition(Vec2(0));
  bomb->DestroyChip(Chip::kNoColor, Side::Null, true);
  // The bomb needed the cell to go off, so the spared chip returns only afterwards.
  if (spared) slot->SetChip(spared);
  InGameEventAnalyticsManager::Instance().OnSpecialChipCreatedEvent(bomb);
  co_return;
}

Ref<SceneObject> BoosterHBomb::SpawnBomb(int color) const { return SpawnStringBlock::GetSpawnBlockObjectHBomb(color); }

Ref<SceneObject> BoosterVBomb::SpawnBomb(int color) const { return SpawnStringBlock::GetSpawnBlockObjectVBomb(color); }

}  // namespace Fizzgrove
