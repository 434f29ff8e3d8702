/*
 * Counts turns and, when enough have passed, jails a random plain chip in chocolate. ShotChocolate
 * is the turn's entry: it uses up a stun, ends the stun's look, counts, and then waits for
 * DoShotChocolate to finish. Hits and the hammer start their own routines, which may overlap a
 * throw, and they keep out of each other's way through isCrushed, isStunned, shotCoroutine and
 * mObjCrushedEffect.
 */
#include "board/blocks/creatures/PastryBag.h"

#include "board/BoardManager.h"
#include "board/ContentAssistant.h"
#include "board/Slot.h"
#include "board/blocks/ChocolateJail.h"
#include "board/blocks/PlayHold.h"
#include "board/chips/Chip.h"
#include "board/spawn/Pooling.h"
#include "board/spawn/SpawnStringEffect.h"
#include "frame/SoundSFX.h"
#include "frame/Utils.h"
#include "play/boosters/BoosterMagicHammer.h"
#include "play/effects/AnimationController.h"
#include "play/effects/Effects.h"

namespace Fizzgrove {
namespace {

using Effect = SpawnStringEffectType;

bool CanBeJailed(const Slot& slot) {
  const MapBoardData& data = *BoardManager::main->boardData;
  const BoardPosition cell = slot.Cell();
  return slot.GetChip() && slot.GetChip()->chipType == ChipType::SimpleChip && !slot.block && !data.rail[cell] &&
         data.tunnel[cell] == 0 && !data.dicGeneratorDropBlock.contains(cell) &&
         !data.dicGeneratorSpecialDropBlock.contains(cell);
}

// The jail takes its cell at once, so that the next bag looks elsewhere, but stays unseen until the chocolate lands.
Ref<SceneObject> PlaceHiddenJail(Ref<Slot> target) {
  const auto jail = ContentAssistant::main->GetItem("ChocolateJail", target->object())->Get<ChocolateJail>();
  jail->object()->name = fmt::format("ChocolateJail_{}x{}", target->x, target->y);
  target->SetBlock(jail);
  jail->slot = target;
  jail->Initialize();
  Utils::DisableAllSpriteRenderer(jail->object());
  return jail->object();
}

}  // namespace

void PastryBag::Configure(const Properties& properties) {
  BlockInterface::Configure(properties);
  properties.Read("PosOffset", PosOffset);
}

void PastryBag::Initialize() {
  BlockInterface::Initialize();
  // The offset is added to the present position, so the object must already stand at its cell.
  object()->SetPosition(object()->Position() + PosOffset);
  aniType = IdleAnimationType::PastryBag;
}

void PastryBag::PlayIdleAnimation(IdleAnimationType, AnimationProperty&) {
  if (animator) animator->SetTrigger(AnimationController::IdleAnimationName);
}

void PastryBag::BlockCrush(int, int) {
  Crush();
  // Every hit reaches Crush, but a stun starts only if none is pending and the hammer is not at
  // work.
  if (!BoosterMagicHammer::isMagicHammerUsing && !isStunned && !isCrushed) StartRoutine(StunnedByCrush());
}

void PastryBag::CrushByBooster(BoosterType boosterType) {
  if (boosterType == BoosterType::Hammer) StartRoutine(CrushByMagicHammer());
}

Routine PastryBag::ShotChocolate() {
  // The exchange clears the stun as it reads it, so a hit costs one call. That call doesn't count
  // as a turn, and the stun's loop stays until the next one.
  if (isCrushed || std::exchange(isStunned, false)) co_return;
  co_await EndStun();
  // The old count is compared. With makeTurnCount at 1, the first call tests 0 < 1 and stops; the
  // second tests 1 < 1, throws and starts again from 0. With 0 it throws on every call.
  if (currentTurnCount++ < makeTurnCount) co_return;

  currentTurnCount = 0;
  shotCoroutine = StartRoutine(DoShotChocolate());
  co_await shotCoroutine;
}

Routine PastryBag::DoShotChocolate() {
  constexpr float kJailSeconds = 1.083f;
  std::vector<Ref<Slot>> cells = BoardManager::main->AllSlots();
  std::erase_if(cells, [](Ref<Slot> cell) { return !CanBeJailed(*cell); });
  if (cells.empty()) co_return;
  const Ref<Slot> target = Random::Rules().Pick(cells);
  // Taken before the waits, so the drop and the chocolate land where the jail was placed.
  const Vec2 targetPos = target->Position();
  const Ref<SceneObject> jail = PlaceHiddenJail(target);
  const PlayHold hold(BusyNote::Of(*object()));

  SoundSFX::PlayCapDelay(this, 0.416f, SFXIndex::PastryBagAction);
  // Runs beside this routine, so that the drop can leave 0.567 seconds into the squeeze. The later
  // co_await sits out the other 1.1 seconds.
  const RoutineHandle squeeze = StartRoutine(StandIn(Effect::PastryBagAction, 1.667f));
  co_await WaitSeconds(0.567f);
  const Ref<SceneObject> drop = SpawnStringEffect::GetSpawnEffectObject(Effect::ThrowingChocolateDrop);
  StartRoutine(Effects::Lob(drop, object()->Position(), targetPos));
  co_await squeeze;
  Utils::EnableAllSpriteRenderer(object());

  SpawnStringEffect::Show(Effect::ChocolateJailMake, targetPos + Vec2(0, -34), kJailSeconds);
  SoundSFX::PlayCapDelay(this, 0.333f, SFXIndex::PastryBagChocolateJailCreate);
  co_await WaitSeconds(kJailSeconds);
  Utils::EnableAllSpriteRenderer(jail);
}

Routine PastryBag::StunnedByCrush() {
  isStunned = true;
  // In either case only the flag is set: the bag still misses its next turn, but its look doesn't
  // change.
  if (shotCoroutine || mObjCrushedEffect) co_return;
  SoundSFX::PlayCap(SFXIndex::PastryBagStun);
  co_await StandIn(Effect::PastryBagStunStart, 0.583f);
  if (isCrushed || mObjCrushedEffect) co_return;  // A hit of the next turn may have overlapped this one.
  mObjCrushedEffect = SpawnStringEffect::GetSpawnEffectObject(Effect::PastryBagStunLoop, object());
}

Routine PastryBag::EndStun() {
  if (!mObjCrushedEffect) co_return;
  // Emptied before the wait, so that a turn and the hammer can't both end the same stun.
  ReturnToPool(std::exchange(mObjCrushedEffect, {}));
  co_await StandIn(Effect::PastryBagStunEnd, 0.15f);
  Utils::EnableAllSpriteRenderer(object());
}

Routine PastryBag::CrushByMagicHammer() {
  isCrushed = true;
  // A throw ends by showing the bag's own sprites again. Waiting for it keeps that from happening
  // on top of the damaged look.
  co_await shotCoroutine;
  co_await EndStun();
  co_await StandIn(Effect::PastryBagDamaged, 0.833f);
  objCrushedEffect = SpawnStringEffect::GetSpawnEffectObject(Effect::PastryBagCrushed, object());
}

}  // namespace Fizzgrove
