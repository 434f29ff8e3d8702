/*
 * Sets off the 2x2 special by launching a wing and giving it a cell to fly to. The target is
 * reserved either at creation, when the chip comes from a rainbow combination, or at launch. The
 * reservation passes from the chip to the wing, and its holder gives it back on despawn.
 */
#include "board/specials/Chip2x2.h"

#include "board/Slot.h"
#include "board/spawn/SpawnStringEffect.h"
#include "board/specials/Chip2x2Homing.h"
#include "frame/SoundSFX.h"
#include "play/GameMain.h"

namespace Fizzgrove {

void Chip2x2::Awake() {
  SpecialChip::Awake();
  chipType = ChipType::Chip2x2;
  aniType = IdleAnimationType::Chip2x2;
}

void Chip2x2::OnDespawned() {
  ReleaseTarget(std::exchange(_tartgetSlot, {}));
  SpecialChip::OnDespawned();
}

void Chip2x2::ShowCreateEffect(bool isCombineRainbow) {
  // The factory shows the effect before the cell has taken the chip.
  const Ref<Slot> cell = object()->GetInParent<Slot>();
  _tartgetSlot = isCombineRainbow ? TargetSlot(cell && cell->IsPaintedJelly) : Ref<Slot>();
  SpecialChip::ShowCreateEffect(false);
  PlayCreateEffect(SpawnStringBlockType::Chip2x2MakeRed + id, 0, 0.5f);
}

Routine Chip2x2::DestroyChipFunction(bool) {
  BeginGoingOff();
  SpawnStringEffect::Show(SpawnStringEffectType::Chip2x2CrushRed + id, Position(), 1);
  SoundSFX::Play(SFXIndex::Bomb2x2Start);
  // The exchange empties the field as the reservation moves to the wing, so the chip's own despawn
  // below has nothing left to release.
  HoveringChip(GetSlot(), id, {}, std::exchange(_tartgetSlot, {}));
  co_await WaitSeconds(GameMain::BlockDropDelayTime);
  ReturnToPool();
}

void Chip2x2::HoveringChip(Ref<Slot> fromSlot, int colorID, Action<Ref<Slot>> onComplete, Ref<Slot> targetSlot) {
  if (!targetSlot) targetSlot = TargetSlot(fromSlot->IsPaintedJelly);
  // A colorID of -1 borrows the picture of colour 0, while Init still receives -1.
  const Ref<SceneObject> wing =
      targetSlot ? SpawnStringEffect::GetSpawnEffectObjectChip2x2Hovering(std::max(colorID, 0)) : Ref<SceneObject>();
  if (!wing) {
    ReleaseTarget(targetSlot);
    onComplete({});
    return;
  }
  wing->SetPosition(fromSlot->Position());
  wing->Get<Chip2x2Homing>()->Init(targetSlot, colorID, fromSlot->IsPaintedJelly, onComplete);
}

}  // namespace Fizzgrove
