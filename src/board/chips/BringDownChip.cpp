/*
 * Turns a falling goal object into a collected one when it rests in an exit cell. Update watches
 * for that moment and starts CollectChip once, which lowers the remaining count, plays the swallow
 * effect, frees the cell and throws the picture to the goal icon. Apart from this, each change of
 * cell is compared with the drop direction to report progress.
 */
#include "board/chips/BringDownChip.h"

#include "analytics/InGameEventAnalyticsManager.h"
#include "board/AnimationAssistant.h"
#include "board/Slot.h"
#include "board/spawn/SpawnStringEffect.h"
#include "frame/GamePools.h"
#include "frame/Utils.h"
#include "play/GameMain.h"
#include "play/hud/CPanelGameUI.h"

namespace Fizzgrove {
namespace {

constexpr float kSwallowSeconds = 0.5f;

}  // namespace

void BringDownChip::Awake() {
  Chip::Awake();
  chipType = ChipType::BringDown;
  // Makes Chip::DestroyChip return at once, so hits leave this chip alone.
  destroyable = false;
}

void BringDownChip::OnSpawned() {
  Chip::OnSpawned();
  // A pooled chip must not compare its first cell with the last one of its former life.
  _previousParentSlot = {};
}

void BringDownChip::Update() {
  Chip::Update();
  if (!HasReachedExit()) return;
  // Set before the routine starts, so HasReachedExit refuses in the next frames and the object is
  // collected once.
  destroing = true;
  StartRoutine(CollectChip());
}

bool BringDownChip::HasReachedExit() const {
  if (destroing || move || !parentSlot || !GetSlot()->bringDownEndSlot) return false;
  return GameMain::main->isPlaying && !AnimationAssistant::main->Swaping;
}

void BringDownChip::OnSlotChanged() {
  const Ref<SlotForChip> previous = std::exchange(_previousParentSlot, parentSlot);
  if (!previous || !parentSlot) return;
  const BoardPosition step = GetSlot()->Cell() - previous->slot->Cell();
  // Positive only for a step along the drop: (0, -1) with a drop of (0, -1) gives 1, while a
  // sideways step gives 0.
  if (glm::dot(Vec2(step.x, step.y), GetSlot()->DropVector()) > 0) {
    InGameEventAnalyticsManager::Instance().OnObjectivesCollected();
  }
}

Routine BringDownChip::CollectChip() {
  --GameMain::main->targetBringDownRemainCount;
  GameMain::main->PrevThrowCollectItem(CollectBlockType::BringDown);
  // Gravity and teleports skip a chip that cannot move, so it stays in the exit while it is
  // swallowed.
  canMove = false;
  SetIsMatching(true);
  Utils::DisableAllSpriteRenderer(object());

  const Vec2 exit = GetSlot()->Position();
  SpawnStringEffect::Show(SpawnStringEffectType::BringDownEffectLight, exit, kSwallowSeconds);
  const auto swallow = SpawnStringEffect::GetSpawnEffectObjectBringDownSwallow(static_cast<int>(spriteType));
  if (swallow) {
    swallow->SetPosition(exit);
    swallow->SetLocalScale(baseScale);
  }
  co_await WaitSeconds(kSwallowSeconds);

  // From here the cell is free for the next chip, while this one lives on until the flight ends.
  ParentRemove();
  co_await NextFrame();
  const float flightSeconds = ThrowToGoal(swallow);
  co_await WaitSeconds(flightSeconds);
  ReturnToPool();
}

// Answers how many seconds the flight takes.
float BringDownChip::ThrowToGoal(Ref<SceneObject> swallow) {
  if (!swallow) {
    // With nothing to throw, the goal is counted directly.
    GameMain::main->DecreaseCollect(CollectBlockType::BringDown, false, false);
    return 0;
  }
  const Vec2 goal = CPanelGameUI::Instance()->GetCollectObjectGameCameraPosition(CollectBlockType::BringDown);
  const float seconds = GameMain::CalculateThrowingTime(swallow->Position(), goal);
  const auto trail = SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::BringDownEffectTrail, swallow);
  Fizzgrove::ReturnToPool(trail, seconds);
  GameMain::main->ThrowCollectItem(swallow, CollectBlockType::BringDown, 0, GamePools::PoolGameEffect());
  return seconds;
}

}  // namespace Fizzgrove
