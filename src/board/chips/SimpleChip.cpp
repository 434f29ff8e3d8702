/*
 * Runs the plain coloured chip from its set-up to its return to the pool, with the chameleon as a
 * state laid over it. SetPowerupChameleon takes a spawned look, DoDynamic starts the colour
 * change, and OnDespawned gives the look back and clears the state for the next use.
 */
#include "board/chips/SimpleChip.h"

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/spawn/SpawnStringEffect.h"
#include "frame/SoundSFX.h"
#include "frame/Utils.h"
#include "play/GameMain.h"
#include "play/effects/AnimationController.h"

namespace Fizzgrove {
namespace {

constexpr int kBonusMoves = 5;
constexpr float kCrushEffectSeconds = 1;
constexpr Vec2 kColorChangeOffset{0, -22};
constexpr float kColorChangeTailSeconds = 0.4f;

}  // namespace

void SimpleChip::Configure(const Properties& properties) {
  Chip::Configure(properties);
  properties.Read("increaseMoveCount", increaseMoveCount);
}

void SimpleChip::Awake() {
  Chip::Awake();
  chipType = ChipType::SimpleChip;
}

void SimpleChip::OnDespawned() {
  Chip::OnDespawned();
  subType = SimpleChipSubType::None;
  aniType = IdleAnimationType::None;
  // The reference is emptied as the look goes back, so a reused chip cannot return it twice.
  Fizzgrove::ReturnToPool(std::exchange(ObjChameleonIdle, {}));
}

Routine SimpleChip::DestroyChipFunction(bool isCombine) {
  canMove = false;
  SetIsMatching(true);
  if (increaseMoveCount) GameMain::main->IncreaseMoveCount(kBonusMoves);
  StopBounceEffect();
  Utils::DisableAllSpriteRenderer(object());
  if (!isCombine) {
    // The crush effects must follow one another in the order of the colour ids: id 3 takes the
    // third after red.
    SpawnStringEffect::Show(SpawnStringEffectType::SimpleChipCrushRed + id, Position(), kCrushEffectSeconds);
  }
  // Unseen by now, the chip keeps its holder until it is returned, which delays the refilling of
  // the cell.
  co_await WaitSeconds(GameMain::BlockDropDelayTime);
  Utils::EnableAllSpriteRenderer(ObjChameleonIdle);  // The next chameleon will want to be seen.
  ReturnToPool();
}

void SimpleChip::SetPowerupChameleon() {
  subType = SimpleChipSubType::Chameleon;
  aniType = IdleAnimationType::Chameleon;
  ObjChameleonIdle = SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::ChameleonChipIdle, object());
  if (!ObjChameleonIdle || AnimationController::Instance().IsRegistedLoopAnimation(aniType)) return;
  if (const auto look = ObjChameleonIdle->Get<Animator>()) look->Stop();
}

void SimpleChip::PlayIdleAnimation(IdleAnimationType, AnimationProperty&) {
  if (const auto look = ObjChameleonIdle ? ObjChameleonIdle->Get<Animator>() : nullptr) look->Play(idleAnimationName);
}

void SimpleChip::DoDynamic() {
  if (subType == SimpleChipSubType::Chameleon) StartRoutine(ChangeColor());
}

Routine SimpleChip::ChangeColor() {
  ++GameMain::main->chameleonColorChanged;
  SpawnStringEffect::Show(SpawnStringEffectType::ChameleonChipAction, Position() + kColorChangeOffset,
                          chameleonChangeDelay);
  SoundSFX::PlayCap(SFXIndex::ChameleonChangeColor);
  co_await WaitSeconds(chameleonChangeDelay + kColorChangeTailSeconds);

  // The wait is 1.4 seconds by default, in which the chip may have lost its cell, been crushed or
  // joined a new special, so all three are checked afresh.
  const Ref<Slot> slot = GetSlot();
  if (!slot || destroing || isCombineBomb) co_return;
  BoardManager& board = *BoardManager::main;
  board.AddPowerup(slot->x, slot->y, Powerup::Chameleon, board.boardData->GetRandomChipExceptOneColor(id));
}

}  // namespace Fizzgrove
