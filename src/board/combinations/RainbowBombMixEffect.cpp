/*
 * Turns the plain chips of one colour into specials one after another, then sets off the bombs of
 * that kind that already stood on the board, followed by the new ones. Both cell lists are taken
 * before the first conversion, so no cell is in both. The routine waits between its steps and the
 * board may change meanwhile, so each cell is checked again just before it is used.
 */
#include "board/combinations/RainbowBombMixEffect.h"

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/blocks/BlockInterface.h"
#include "frame/SoundSFX.h"
#include "play/GameMain.h"

namespace Fizzgrove {

void RainbowBombMixEffect::Configure(const Properties& properties) {
  RainbowMixEffect::Configure(properties);
  properties.Read("targetBomb", targetBomb);
}

Routine RainbowBombMixEffect::MixEffect() {
  constexpr float kStepSeconds = 0.1f;
  BeginRainbow();
  StartHum();

  const std::vector<Ref<Slot>> toConvert = CellsOfTargetColor(/*plainChipsOnly=*/true);
  std::vector<Ref<Slot>> toSetOff = CellsWithTargetBomb();
  for (const Ref<Slot> slot : toConvert) {
    // Another rainbow may end meanwhile and let a goal piece fall in, which must not be overwritten.
    if (!slot || !slot->GetChip() || !slot->GetChip()->IsReplaceable()) continue;
    Convert(*slot);
    toSetOff.push_back(slot);
    co_await WaitSeconds(kStepSeconds);
  }
  co_await WaitSeconds(0.3f);

  GameMain::main->EventCounter();
  for (const Ref<Slot> slot : toSetOff) {
    if (slot && SetOff(*slot)) co_await WaitSeconds(kStepSeconds);
  }
  co_await WaitSeconds(0.6f);
  EndRainbow();
}

std::vector<Ref<Slot>> RainbowBombMixEffect::CellsWithTargetBomb() const {
  std::vector<Ref<Slot>> cells = BoardManager::main->AllSlots();
  std::erase_if(cells, [this](Ref<Slot> slot) {
    const ChipType type = slot->canBeCrush && slot->GetChip() ? slot->GetChip()->chipType : ChipType::None;
    if (MakesLineBombs()) return type != ChipType::HBomb && type != ChipType::VBomb;
    // For a target that is neither a line bomb nor an area bomb this erases every cell, and only
    // converted cells go off.
    return targetBomb != Powerup::SimpleBomb || type != ChipType::SimpleBomb;
  });
  return cells;
}

void RainbowBombMixEffect::Convert(const Slot& slot) const {
  BoardManager::main->AddPowerup(slot.x, slot.y, MakesLineBombs() ? Powerup::ColorRandomLineBomb : targetBomb);
  SoundSFX::PlayCap(SFXIndex::Fusion);
}

bool RainbowBombMixEffect::SetOff(Slot& slot) const {
  const Ref<Chip> chip = slot.GetChip();
  // An earlier blast of this run may have taken the chip already. Answering false also spares the
  // caller the pause between two steps.
  if (!chip || chip->destroing) return false;
  if (blast_.paintsJelly) slot.PaintJelly();
  if (slot.block) slot.block->BlockCrush(kNoColor, kNoColor);
  chip->DestroyChip();
  return true;
}

}  // namespace Fizzgrove
