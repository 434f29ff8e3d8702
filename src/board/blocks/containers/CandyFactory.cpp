#include "board/blocks/containers/CandyFactory.h"

#include "board/BoardManager.h"
#include "board/BusyHold.h"
#include "board/Slot.h"
#include "board/chips/Chip.h"
#include "board/spawn/Pooling.h"
#include "board/spawn/SpawnStringEffect.h"
#include "frame/SoundSFX.h"
#include "frame/Utils.h"
#include "play/effects/Effects.h"

namespace Fizzgrove {

void CandyFactory::Configure(const Properties& properties) {
  BlockInterface::Configure(properties);
  properties.Read("SpewCandyID", SpewCandyID);
}

void CandyFactory::Initialize() {
  BlockInterface::Initialize();
  SetMissingFills(CreateCount);
}

void CandyFactory::OnDestroy() {
  for (const Ref<SceneObject> drop : std::exchange(listObjDropEffect, {})) ReturnToPool(drop);
}

void CandyFactory::SetMissingFills(int count) {
  constexpr float kDregs = 0.15f;  // An empty jar still shows its colour.
  needCreateCandyCount = count;
  const float fill = 1 - Clamp01(static_cast<float>(count) / static_cast<float>(CreateCount));
  Tweens::Kill(Require("Jam"));
  Tweens::ScaleY(Require("Jam"), Lerp(kDregs, 1, fill), 0.3f);
}

void CandyFactory::BlockCrush(int, int) {
  if (TakeHitOfThisEvent()) CrushedByNearSlot();
}

void CandyFactory::CrushedByNearSlot() {
  if (GameMain::main->isGameResult || needCreateCandyCount <= 0) return;
  SetMissingFills(needCreateCandyCount - 1);
  Get<Animator>()->SetTrigger("InputJam");
  SoundSFX::PlayCap(SFXIndex::JamFilling);
  if (needCreateCandyCount == 0) StartRoutine(SpreadJam(false, false));
}

void CandyFactory::SpewCandyByBooster(BoosterType boosterType) {
  if (boosterType != BoosterType::Hammer && boosterType != BoosterType::CandyPack) return;
  StartRoutine(SpreadJam(/*isExplode=*/true, /*beInterval=*/boosterType == BoosterType::Hammer));
}

std::vector<Ref<Slot>> CandyFactory::FindTargets() const {
  std::vector<Ref<Slot>> cells = BoardManager::main->AllSlots();
  std::erase_if(cells, [this](Ref<Slot> cell) {
    const Ref<Chip> chip = cell->GetChip();
    return !chip || chip->chipType != ChipType::SimpleChip || chip->id == SpewCandyID || cell->block || cell->isSafeObs;
  });
  Utils::Shuffle(cells);
  return cells;
}

// The hammer's blow may fill a factory and make it throw at once, so two throws can run side by side. The factory has
// finished only with the last of them; before, the board took input while jam was still in the air.
Routine CandyFactory::SpreadJam(bool isExplode, bool beInterval) {
  ++throwsUnderWay_;
  SetMissingFills(0);
  completeBombCandyFactory = false;
  Get<Animator>()->SetTrigger("ExplodeJam");
  co_await WaitUntil([] { return GameMain::main->canBombCandyFactory; });
  co_await GameMain::main->WaitSettled();
  co_await GameMain::main->WaitSettled();

  Get<Animator>()->SetTrigger("EndWating");
  co_await ThrowJam(SpewCandyCount * (isExplode ? 2 : 1), beInterval);
  SetMissingFills(CreateCount);
  co_await GameMain::main->WaitSettled();

  // The jam's own matches may have filled it again.
  if (--throwsUnderWay_ == 0 && needCreateCandyCount > 0) completeBombCandyFactory = true;
  GameMain::main->SetBestMovesNull();
}

Routine CandyFactory::ThrowJam(int drops, bool beInterval) {
  const BusyHold spewing(&GameMain::SpewingCandyFactoryCount, BusyNote::Of(*object()));
  std::vector<Ref<Slot>> targets = FindTargets();
  targets.resize(std::min<size_t>(targets.size(), drops));
  co_await WaitSeconds(Random::Rules().Range(0.01f, 0.1f));

  RoutineHandle lastDrop;
  for (const Ref<Slot> target : targets) {
    if (!target || !target->GetChip()) continue;
    lastDrop = StartRoutine(ThrowJamDrop(target));
    if (beInterval) co_await WaitSeconds(0.1f);
  }
  co_await lastDrop;
}

Routine CandyFactory::ThrowJamDrop(Ref<Slot> targetSlot) {
  const Ref<SceneObject> drop = SpawnStringEffect::GetSpawnEffectObjectJamShoot(SpewCandyID);
  listObjDropEffect.push_back(drop);
  SoundSFX::PlayCap(SFXIndex::JamThrowing);
  co_await Effects::Lob(drop, object()->Position(), targetSlot->Position());
  std::erase(listObjDropEffect, drop);
  if (!targetSlot) co_return;

  SpawnStringEffect::Show(SpawnStringEffectType::JamSpreadRed + SpewCandyID, targetSlot->Position(), 1.9f);
  SoundSFX::PlayCap(SFXIndex::JamDrop);
  // Another factory's jam may have set the board moving: a goal piece or a special must not be overwritten.
  if (!targetSlot->GetChip() || !targetSlot->GetChip()->IsReplaceable()) co_return;
  targetSlot->GetChip()->ReturnToPool();
  BoardManager::main->GetNewSimpleChip(targetSlot->x, targetSlot->y, targetSlot->Position(), SpewCandyID);
}

}  // namespace Fizzgrove
