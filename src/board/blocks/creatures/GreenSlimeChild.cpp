/*
 * Covers a chip with slime until a hit pops it. BlockCrush also clears CanBreeding on the shared
 * parent, so that a hit on one child affects the whole family's breeding.
 */
#include "board/blocks/creatures/GreenSlimeChild.h"

#include "board/blocks/creatures/GreenSlimeParent.h"
#include "board/spawn/SpawnStringEffect.h"
#include "frame/SoundSFX.h"
#include "frame/Utils.h"

namespace Fizzgrove {

void GreenSlimeChild::Initialize(Ref<GreenSlimeParent> parent) {
  // Without a cell neither the parent nor the cover is set up.
  if (!slot) return;
  parentSlime = parent;
  ChipCover::Initialize();
}

void GreenSlimeChild::BlockCrush(int, int) {
  constexpr float kPopSeconds = 0.333f;
  if (!TakeHitOfThisEvent()) return;
  destroying = true;
  if (parentSlime) parentSlime->CanBreeding = false;
  SoundSFX::PlayCap(SFXIndex::GreenSlimeRemove);
  SpawnStringEffect::Show(SpawnStringEffectType::GreenSlimePop, object()->Position(), 1);
  Tweens::Scale(object(), 0, kPopSeconds).SetEase(Ease::InBack);
  // Uncover gets the same duration as the shrinking, so that the two run in step.
  StartRoutine(Uncover(kPopSeconds));
}

}  // namespace Fizzgrove
