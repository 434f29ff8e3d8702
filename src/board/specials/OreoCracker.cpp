/*
 * Watches for the cracker to reach an exit cell and then collects it. Update waits until play is
 * on and no swap is running, and CollectChip updates the counts and returns the chip.
 */
#include "board/specials/OreoCracker.h"

#include "board/AnimationAssistant.h"
#include "board/Slot.h"
#include "board/spawn/SpawnStringEffect.h"
#include "play/GameMain.h"

namespace Fizzgrove {

void OreoCracker::Awake() {
  Chip::Awake();
  chipType = ChipType::OreoCracker;
  destroyable = false;
}

void OreoCracker::Update() {
  Chip::Update();
  const Ref<Slot> slot = GetSlot();
  if (destroing || !slot || !slot->bringDownEndSlot) return;
  if (!GameMain::main->isPlaying || AnimationAssistant::main->Swaping) return;
  // Set before the routine starts, so that the next Update does not begin a second collection.
  destroing = true;
  StartRoutine(CollectChip());
}

Routine OreoCracker::CollectChip() {
  Log::Info("CollectChip : {}", GetSlot()->object()->name);
  --GameMain::main->targetBringDownRemainCount;
  SpawnStringEffect::Show(SpawnStringEffectType::BringDownEffectLight, GetSlot()->Position(), 0.5f);
  // The slot is used above this line only, since the chip leaves it here.
  ParentRemove();
  co_await NextFrame();
  GameMain::main->DecreaseCollect(CollectBlockType::OreoCracker, true, true);
  ReturnToPool();
}

}  // namespace Fizzgrove
