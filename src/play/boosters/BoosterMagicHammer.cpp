#include "play/boosters/BoosterMagicHammer.h"

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/blocks/containers/CandyFactory.h"
#include "board/blocks/containers/SpriteDrink.h"
#include "board/blocks/creatures/GreenSlimeParent.h"
#include "board/blocks/creatures/PastryBag.h"
#include "board/chips/Chip.h"
#include "frame/SoundSFX.h"

namespace Fizzgrove {

namespace {

constexpr float kSwingSeconds = 0.5f;
constexpr float kLingerSeconds = 0.8f;

}  // namespace

bool BoosterMagicHammer::CheckCanCrush(Ref<Slot> slot) const {
  if (!slot->canBeCrush) return false;
  if (slot->block) return slot->block->EnableBoosterHammer();
  return slot->GetChip() && slot->GetChip()->destroyable;
}

Routine BoosterMagicHammer::Strike(Ref<Slot> slot) {
  ShowEffect("Eff_item_hammer", slot->Position(), kSwingSeconds + kLingerSeconds);
  co_await WaitSeconds(kSwingSeconds);
  if (!slot) co_return;
  BoardManager::main->SlotCrush(slot->x, slot->y, false, ScoreType::ChipCrushByItemBlock);
  SoundSFX::Play(SFXIndex::GameItemUseHammer);
  ProcessWorkingBlock(slot);
}

// The blocks that no crush removes have their own answer to the hammer. A drink takes the cell's crush only from its
// own colour, which the hammer has not, so it is broken by force.
void BoosterMagicHammer::ProcessWorkingBlock(Ref<Slot> slot) {
  if (const auto drink = slot->block.As<SpriteDrink>()) drink->CrushByForce();
  if (const auto factory = slot->block.As<CandyFactory>()) factory->SpewCandyByBooster(boosterType);
  if (const auto bag = slot->block.As<PastryBag>()) bag->CrushByBooster(boosterType);
  if (const auto slime = slot->block.As<GreenSlimeParent>()) slime->CrushByBooster(boosterType);
}

}  // namespace Fizzgrove
