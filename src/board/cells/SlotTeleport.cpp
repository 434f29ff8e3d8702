/*
 * Links an entrance cell to its exit once, then checks every frame whether a resting chip can be
 * sent on, and leaves the journey to AnimationAssistant.
 */
#include "board/cells/SlotTeleport.h"

#include "board/AnimationAssistant.h"
#include "board/BoardManager.h"
#include "board/ContentAssistant.h"
#include "board/Slot.h"
#include "board/cells/Sides.h"
#include "board/chips/Chip.h"
#include "play/GameMain.h"

namespace Fizzgrove {
namespace {

void ShowPortal(const Slot& slot, std::string_view key) {
  ContentAssistant::main->GetItem(key, slot.object())->SetLocalRotation(TurnTowards(slot.DropSide()));
}

}  // namespace

void SlotTeleport::Initialize() {
  slot = Get<Slot>();
  // ID 30 gives 29 / 12 = 2 and 29 % 12 = 5, so the cell (2, 5).
  target = BoardManager::main->GetSlot(ConvertIDtoPosition(targetID));
  if (!target) return;
  target->teleportTarget = true;
  ShowPortal(*slot, "TeleportEntrance");
  ShowPortal(*target, "TeleportExit");
}

void SlotTeleport::Update() {
  if (!target || target->GetChip() || slot->block || !GameMain::main->CanIGravity()) return;
  const Ref<Chip> chip = slot->GetChip();
  if (!chip || !chip->canMove || !chip->RestsOnHolder() || Time::Now() - lastTime < delay) return;
  // Taken at departure, so the delay runs between two starts.
  lastTime = Time::Now();
  AnimationAssistant::main->StartRoutine(AnimationAssistant::main->TeleportChipRoutine(chip, target));
}

}  // namespace Fizzgrove
