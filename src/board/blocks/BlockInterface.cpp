/*
 * Carries an obstacle through its life on a cell. Initialize closes the cell to falling chips,
 * TakeHitOfThisEvent filters the hits that derived kinds receive, and LeaveCell clears the block
 * from the grid and the cell and lets chips fall again. The object outlives that step, so its
 * owner still has to remove it.
 */
#include "board/blocks/BlockInterface.h"

#include "analytics/InGameEventAnalyticsManager.h"
#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/cells/SlotGravity.h"
#include "board/spawn/Pooling.h"
#include "frame/GamePools.h"
#include "frame/Utils.h"
#include "play/GameMain.h"
#include "play/effects/Effects.h"

namespace Fizzgrove {

void BlockInterface::Configure(const Properties& properties) {
  AnimationObject::Configure(properties);
  properties.Read<static_cast<int>(IBlockType::NumberChocolate_6)>("blockType", blockType);
  properties.Read("PrefabCrushPoolObject", PrefabCrushPoolObject);
}

void BlockInterface::Awake() {
  const Ref<Pool> pool = GamePools::PoolGamePlaying();
  const bool isFirstBoard = BoardManager::main && BoardManager::main->CurrentMapIndex <= 0;
  if (pool && isFirstBoard && !PrefabCrushPoolObject.empty()) pool->Prewarm(PrefabCrushPoolObject, 1);
}

void BlockInterface::OnDespawned() {
  // A pooled block comes back with its old fields, and with this one still set TakeHitOfThisEvent
  // would refuse its hits.
  destroying = false;
  if (const auto picture = Get<SpriteRenderer>()) picture->SetColor(Color::White());
}

void BlockInterface::Initialize() {
  slot->gravity = false;
  eventCountBorn = GameMain::main->eventCount;
}

bool BlockInterface::TakeHitOfThisEvent() {
  const int event = GameMain::main->eventCount;
  // A block placed in event 7 refuses hits in 7. The first hit in 8 stores 8 and returns true, and
  // a second hit in 8 finds them equal and returns false.
  return !destroying && std::exchange(eventCountBorn, event) != event;
}

void BlockInterface::Crush() {
  destroying = true;
  if (MapBoardData* data = slot ? slot->LiveBoardData() : nullptr) data->blocks[slot->Cell()] = IBlockType::None;
}

void BlockInterface::LeaveCell() {
  Crush();
  if (!slot) return;
  slot->gravity = true;
  slot->SetBlock({});
  // Comes last, after the cell has been opened and emptied. The slot field stays set, so a caller
  // such as ChipCover::Uncover can still read the cell's coordinates.
  SlotGravity::Reshading();
}

Routine BlockInterface::StandIn(SpawnStringEffectType effect, float seconds) {
  Utils::DisableAllSpriteRenderer(object());
  // Under the cell rather than the block, so that hiding the block never hides a pooled effect.
  Effects::ShowOn(effect, object()->Parent(), seconds + Time::Delta());
  co_await WaitSeconds(seconds);
}

Ref<SceneObject> BlockInterface::GetCrushPoolObject() const {
  const Ref<Pool> pool = GamePools::PoolGamePlaying();
  return pool && !PrefabCrushPoolObject.empty() ? pool->Spawn(PrefabCrushPoolObject) : Ref<SceneObject>();
}

void BlockInterface::DespawnCrushPoolObject(Ref<SceneObject> despawnObj, float despawnTime) const {
  if (!PrefabCrushPoolObject.empty()) ReturnToPool(despawnObj, despawnTime);
}

void CollectAtOnce(CollectBlockType goal) {
  GameMain::main->DecreaseCollect(goal, /*countPrevValue=*/true, /*recordInGameAnalytics=*/true);
}

void ThrowToGoal(Ref<SceneObject> piece, CollectBlockType goal, float startDelay) {
  GameMain::main->ThrowCollectItem(piece, goal, startDelay, Pool::Of(piece));
  ReportGoalProgress(goal);
}

void ReportGoalProgress(CollectBlockType goal) {
  if (GameMain::main->IsCollectTarget(goal)) InGameEventAnalyticsManager::Instance().OnObjectivesCollected();
}

}  // namespace Fizzgrove
