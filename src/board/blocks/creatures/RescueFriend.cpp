/*
 * Sends a rescued friend to the goal and then frees its cell. Rescue starts Leave, which announces
 * the item, cheers for a second, throws the piece and removes the block.
 */
#include "board/blocks/creatures/RescueFriend.h"

#include "board/BusyHold.h"
#include "board/Slot.h"
#include "board/spawn/SpawnStringEffect.h"
#include "frame/SoundSFX.h"
#include "frame/Utils.h"
#include "play/effects/AnimationController.h"

namespace Fizzgrove {

void RescueFriend::Initialize() {
  BlockInterface::Initialize();
  // The slot must be set before this call.
  slot->RockCandyRemove();
  aniType = IdleAnimationType::GingermanUnderTile;
}

void RescueFriend::PlayIdleAnimation(IdleAnimationType, AnimationProperty& prop) { CueIdleAnimation(*this, prop); }

void RescueFriend::Rescue() {
  // The flag goes up before the routine starts, so a repeated call does nothing.
  if (!std::exchange(destroying, true)) StartRoutine(Leave());
}

Routine RescueFriend::Leave() {
  constexpr float kCheerSeconds = 1;
  const BusyHold onItsWay(&GameMain::throwingCollectItemCount, BusyNote::Of(*object()));
  GameMain::main->PrevThrowCollectItem(CollectBlockType::RescueFriend);
  Utils::DisableAllSpriteRenderer(object());
  SoundSFX::PlayCap(SFXIndex::RescueBlockRemove);
  SpawnStringEffect::Show(SpawnStringEffectType::RescueFriendCrush, object()->Position(), kCheerSeconds);

  if (const auto piece = SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::RescueFriendCollect)) {
    piece->SetPosition(object()->Position());
    // The jump takes 0.8 of the 1 second, so the piece rests for 0.2 before the throw. Without a
    // piece the cell is freed at once.
    Tweens::Jump(piece, object()->Position(), 26, 2, 0.8f * kCheerSeconds);
    co_await WaitSeconds(kCheerSeconds);
    ThrowToGoal(piece, CollectBlockType::RescueFriend);
  }
  LeaveCell();
  Destroy(object());
}

}  // namespace Fizzgrove
