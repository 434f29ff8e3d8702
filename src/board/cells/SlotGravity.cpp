#include "board/cells/SlotGravity.h"

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/chips/Chip.h"
#include "play/GameMain.h"

namespace Fizzgrove {
namespace {

bool IsAnyCellCutOff(const BoardManager& board) {
  for (int x = 0; x < BoardManager::width; ++x) {
    for (int y = 0; y < BoardManager::height; ++y) {
      const Ref<Slot> slot = board.slots(x, y);
      if (!slot) return true;
      if (slot->teleportTarget && !slot->block) break;
      if (!slot->LetsChipsFall() || !slot->GetNearSlotDropUp()) return true;
    }
  }
  return false;
}

// Every cell asks these of its neighbours in every frame, so each looks its slot and its holder up only once.
bool HoldsChip(const Slot& slot) {
  const SlotForChip* holder = slot.slotForChip.get();
  return holder && holder->chip;
}
bool IsFree(const Slot* slot) { return slot && slot->LetsChipsFall() && !HoldsChip(*slot); }
bool IsFree(Ref<Slot> slot) { return IsFree(slot.get()); }

// A cell waits for the chips of its own column as long as any are coming.
bool TakesSlidingChip(Ref<Slot> ref) {
  const Slot* slot = ref.get();
  return IsFree(slot) && slot->GetShadow() && !slot->GetChipShadow();
}

void HandOver(Ref<Chip> chip, Ref<Slot> receiver) {
  receiver->SetChip(chip);
  chip->BeginFall();
}

}  // namespace

void SlotGravity::Awake() { slot = Get<Slot>(); }

void SlotGravity::Reshading() {
  const Ref<BoardManager> board = BoardManager::main;
  if (!board || !board->slotGroup) return;
  const bool shadow = IsAnyCellCutOff(*board);
  for (const Ref<Slot> slot : board->AllSlots()) {
    if (slot->slotGravity) slot->slotGravity->shadow = shadow;
  }
}

void SlotGravity::Shading() {
  if (BoardManager::main) shadow = IsAnyCellCutOff(*BoardManager::main);
}

// Nearly every cell of a board at rest has a chip with nowhere to go, so that is asked first: all the questions are
// free of effects, and the order of asking changes no answer.
bool SlotGravity::GravityReaction() {
  const Slot& here = *slot;
  const SlotForChip* holder = here.slotForChip.get();
  const Chip* chip = holder ? holder->chip.get() : nullptr;
  if (!chip || !chip->canMove || chip->isCombineBomb || !here.LetsChipsFall()) return false;
  const Ref<Slot> below = here.GetNearSlotDropDown();
  const bool fallsStraight = IsFree(below);
  const auto slides = [&here] {
    return TakesSlidingChip(here.GetNearSlotDropDownLeft()) || TakesSlidingChip(here.GetNearSlotDropDownRight());
  };
  if (!fallsStraight && (here.DropLock || !slides())) return false;
  const GameMain* game = GameMain::main.get();
  if (!game || !game->CanIGravity() || !chip->RestsOnHolder()) return false;

  if (fallsStraight) {
    HandOver(holder->chip, below);
    return true;
  }
  Slide();
  return false;
}

// Both sides are tried in a random order, and the second has the last word.
void SlotGravity::Slide() {
  std::array targets = {slot->GetNearSlotDropDownLeft(), slot->GetNearSlotDropDownRight()};
  // Drawing only when it matters keeps the time that a player thinks out of the rules' random stream.
  if (std::ranges::none_of(targets, TakesSlidingChip)) return;
  Random::Rules().Shuffle(targets);

  const Ref<Chip> chip = slot->GetChip();
  for (const Ref<Slot> target : targets) {
    if (TakesSlidingChip(target)) HandOver(chip, target);
  }
}

}  // namespace Fizzgrove
