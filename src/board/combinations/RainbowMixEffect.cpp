/*
 * Gives the rainbow effects their common frame: BeginRainbow first, then StartHum, the effect's
 * own work and EndRainbow. The looping sound and the spawned object outlast EndRainbow and are let
 * go in OnDespawned.
 */
#include "board/combinations/RainbowMixEffect.h"

#include <algorithm>
#include <array>

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/spawn/Pooling.h"
#include "board/spawn/SpawnStringBlock.h"
#include "frame/SoundSFX.h"
#include "frame/Utils.h"

namespace Fizzgrove {

void RainbowMixEffect::BeginRainbow() {
  BeginBlast();
  LockDrop();
  useEffect_ = SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::RainbowBombUse);
  useEffect_->SetPosition(Position());
  useEffect_->SetLocalScale(baseScale);
}

void RainbowMixEffect::StartHum() {
  loopSound = SoundSFX::Play(SFXIndex::RainbowBombLoop, /*loop=*/true);
  SoundSFX::Play(SFXIndex::RainbowBombStart);
}

void RainbowMixEffect::EndRainbow() {
  SoundSFX::Play(SFXIndex::RainbowBombEnd);
  Blast::HitOrigin(cell_);
}

void RainbowMixEffect::OnDespawned() {
  loopSound.Stop();
  // The field is emptied in the same step, so the effect keeps no reference to an object that the
  // pool may hand out again.
  Fizzgrove::ReturnToPool(std::exchange(useEffect_, {}));
  BombMixEffect::OnDespawned();
}

std::vector<Ref<Slot>> RainbowMixEffect::CellsOfTargetColor(bool plainChipsOnly) const {
  std::array<std::vector<Ref<Slot>>, kChipColorCount> byColor;
  for (const Ref<Slot> slot : BoardManager::main->AllSlots()) {
    const Ref<Chip> chip = slot->GetChip();
    // A colourless chip has to be skipped here, because the id is used below as an index into the
    // lists.
    if (!chip || chip->destroing || chip->id == kNoColor || !slot->canBeCrush) continue;
    if (!plainChipsOnly || chip->chipType == ChipType::SimpleChip) byColor.at(chip->id).push_back(slot);
  }
  // Without a target colour the longest list wins, and the lowest colour on a tie. If no chip
  // qualified, the result is empty.
  auto cells = targetId != kNoColor
                   ? byColor.at(targetId)
                   : *std::ranges::max_element(byColor, {}, [](const auto& list) { return list.size(); });
  Utils::Shuffle(cells);
  return cells;
}

}  // namespace Fizzgrove
