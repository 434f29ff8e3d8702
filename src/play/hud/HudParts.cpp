/*
 * Turns a goal into its picture and gives HUD widgets two short reactions, a pulse and a pooled
 * effect shown over them.
 */
#include "play/hud/HudParts.h"

#include "board/spawn/SpawnStringEffect.h"
#include "frame/GamePools.h"
#include "level/MapDataCollectBlock.h"
#include "play/hud/CPanelGameUI.h"

namespace Fizzgrove {

const Sprite* GoalIconOf(const MapDataCollectBlock& goal) {
  if (goal.blockType.empty() || goal.GetCollectBlockType() == CollectBlockType::Null) return nullptr;
  return Sprite::Find(CPanelGameUI::GetCollectIconNormalBlockName(goal.PictureCode()));
}

void Pulse(Ref<SceneObject> widget, float returnSeconds) {
  constexpr float kGrowSeconds = 0.2f;
  // Ends the running pulse first, so quick repeats start afresh instead of piling up. The sequence
  // ends at scale 1, whatever scale the widget had before.
  Tweens::Kill(widget);
  Tweens::Sequence(widget)
      .Append(Tweens::Scale(widget, 2.0f, kGrowSeconds))
      .Append(Tweens::Scale(widget, 1.0f, returnSeconds));
}

Ref<SceneObject> PlayEffectOn(Ref<SceneObject> widget, SpawnStringEffectType type, float seconds) {
  const Ref<SceneObject> effect = SpawnStringEffect::GetSpawnEffectObject(type);
  if (!effect) return {};
  // It stays in the board's world: a pooled object must not go down with the widget.
  SetScreenPosition(effect, ScreenPositionOf(widget));
  // This only books the return to the pool: callers may use the effect for that many seconds and
  // must drop it afterwards.
  GamePools::PoolGameEffect()->Despawn(effect, seconds);
  return effect;
}

}  // namespace Fizzgrove
