/*
 * Turns a pair of swapped chips into one effect chip and sees that chip through its life. Mix
 * finds the pair in the table, pauses gravity in the cells involved, places the effect and starts
 * it; Run then waits for its cell, fills in the blast, lets the derived class do its work and ends
 * the effect. Despawning gives back the held cells and the drop lock.
 */
#include "board/combinations/BombMixEffect.h"

#include <algorithm>

#include "board/Slot.h"
#include "board/spawn/SpawnStringBlock.h"
#include "frame/SoundSFX.h"
#include "play/GameMain.h"

namespace Fizzgrove {
namespace {

using Effect = SpawnStringBlockType;

struct Combination {
  BombPair pair;
  Effect effect;
};

// Each pair stands here once, as BombPair ignores order: SimpleBomb with HBomb finds the row
// written HBomb, SimpleBomb.
constexpr Combination kCombinations[] = {
    {{ChipType::SimpleBomb, ChipType::SimpleBomb}, Effect::SimpleSimpleMixEffect},
    {{ChipType::VBomb, ChipType::VBomb}, Effect::HVBombMixEffect},
    {{ChipType::HBomb, ChipType::HBomb}, Effect::HVBombMixEffect},
    {{ChipType::HBomb, ChipType::VBomb}, Effect::HVBombMixEffect},
    {{ChipType::VBomb, ChipType::SimpleBomb}, Effect::SimpleVBombMixEffect},
    {{ChipType::HBomb, ChipType::SimpleBomb}, Effect::SimpleHBombMixEffect},
    {{ChipType::RainbowBomb, ChipType::SimpleChip}, Effect::RainbowChipMixEffect},
    {{ChipType::RainbowBomb, ChipType::RainbowBomb}, Effect::RainbowRainbowMixEffect},
    {{ChipType::RainbowBomb, ChipType::SimpleBomb}, Effect::RainbowSimpleMixEffect},
    {{ChipType::RainbowBomb, ChipType::HBomb}, Effect::RainbowHBombMixEffect},
    {{ChipType::RainbowBomb, ChipType::VBomb}, Effect::RainbowVBombMixEffect},
    {{ChipType::Chip2x2, ChipType::Chip2x2}, Effect::Chip2x2Chip2x2MixEffect},
    {{ChipType::Chip2x2, ChipType::HBomb}, Effect::Chip2x2HBombMixEffect},
    {{ChipType::Chip2x2, ChipType::VBomb}, Effect::Chip2x2VBombMixEffect},
    {{ChipType::Chip2x2, ChipType::SimpleBomb}, Effect::Chip2x2SimpleBombMixEffect},
    {{ChipType::Chip2x2, ChipType::RainbowBomb}, Effect::Chip2x2RainbowMixEffect},
};

constexpr float kVacatedCellPauseSeconds = 0.24f;

const Combination* FindCombination(BombPair pair) {
  const auto found = std::ranges::find(kCombinations, pair, &Combination::pair);
  return found == std::end(kCombinations) ? nullptr : found;
}

}  // namespace

bool BombMixEffect::ContainsPair(BombPair pair) { return FindCombination(pair) != nullptr; }

void BombMixEffect::Mix(BombPair pair, Ref<SlotForChip> slot, Ref<SlotForChip> slotFrom, int targetId, int subId) {
  const Combination* combination = FindCombination(pair);
  if (!combination) return;

  std::vector<Ref<Slot>> cells{slot->slot};
  if (slotFrom) cells.push_back(slotFrom->slot);
  // Jelly in either cell is spread to both, before Run reads it from the home cell for the blast.
  const bool spreadsJelly = std::ranges::any_of(cells, [](Ref<Slot> cell) { return cell->IsPaintedJelly; });
  for (const Ref<Slot> cell : cells) {
    if (spreadsJelly) cell->PaintJelly();
    cell->PauseGravity();
  }

  const auto effect = SpawnStringBlock::GetSpawnBlockObject(combination->effect)->Get<BombMixEffect>();
  slot->SetChip(effect);
  // Spawning clears the ids, so they are set afterwards, and before the start, since Run copies
  // them into the blast.
  effect->id = effect->targetId = targetId;
  effect->subId = subId;
  effect->lockGravitySlots_ = cells;
  effect->StartMixEffect();
  SoundSFX::PlayCap(SFXIndex::Fusion);
  if (slotFrom) slotFrom->slot->PauseGravity(kVacatedCellPauseSeconds);
}

void BombMixEffect::OnSpawned() {
  Chip::OnSpawned();
  // Goes through SetMoving so that the controller's count of falling chips stays right; with
  // canMove off as well, RunDrop leaves the effect alone.
  SetMoving(false);
  canMove = false;
  destroingLock = true;
  id = targetId = subId = kNoColor;
}

void BombMixEffect::OnDespawned() {
  id = kNoColor;  // It is no sweet, and must not count as one for the events.
  ReleaseCells();
  // The drop lock is a plain flag and not a count, so an effect clears it only if it set it
  // itself.
  if (std::exchange(locksDrop_, false) && GameMain::main) GameMain::main->isLockDrop = false;
  Chip::OnDespawned();
}

Routine BombMixEffect::Run(Routine work) {
  co_await WaitUntil([this] { return static_cast<bool>(GetSlot()); });
  home_ = GetSlot();
  cell_ = home_->Cell();
  blast_ = {.colorId = id, .subId = subId, .paintsJelly = home_->IsPaintedJelly};
  object()->SetPosition(home_->Position());
  co_await work;
  // Must come first, or the routine awaited next would wait for the lock for ever.
  destroingLock = false;
  co_await DestroyChipFunction(false);
}

Routine BombMixEffect::DestroyChipFunction(bool) {
  co_await WaitWhile([this] { return destroingLock; });
  ReturnToPool();
}

void BombMixEffect::BeginBlast() {
  SetIsMatching(true);
  GameMain::main->EventCounter();
}

void BombMixEffect::LockDrop() { locksDrop_ = GameMain::main->isLockDrop = true; }

void BombMixEffect::ReleaseCells() {
  for (const Ref<Slot> cell : std::exchange(lockGravitySlots_, {})) {
    if (cell) cell->ResumeGravity();
  }
}

}  // namespace Fizzgrove
