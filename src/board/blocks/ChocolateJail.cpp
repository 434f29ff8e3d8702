/*
 * Breaks the bars on the first accepted hit: the goal is counted at once, while Uncover frees the
 * chip half a second later.
 */
#include "board/blocks/ChocolateJail.h"

#include "frame/SoundSFX.h"
#include "frame/Utils.h"
#include "play/effects/AnimationController.h"

namespace Fizzgrove {

void ChocolateJail::Initialize() {
  ChipCover::Initialize();
  aniType = IdleAnimationType::ChocolateJail;
}

void ChocolateJail::BlockCrush(int, int) {
  if (!TakeHitOfThisEvent()) return;
  // LeaveCell sets this only after the delay, and until then hits of later events must be refused.
  destroying = true;
  SoundSFX::PlayCap(SFXIndex::ChocolateJailRemove);
  Utils::DisableAllSpriteRenderer(object());
  if (const Ref<SceneObject> shards = GetCrushPoolObject()) {
    shards->SetPosition(object()->Position());
    DespawnCrushPoolObject(shards, 1.35f);
  }
  CollectAtOnce(CollectBlockType::ChocolateJail);
  StartRoutine(Uncover(0.5f));
}

void ChocolateJail::PlayIdleAnimation(IdleAnimationType, AnimationProperty& prop) { CueIdleAnimation(*this, prop); }

}  // namespace Fizzgrove
