#pragma once

#include <string>

#include "frame/Prelude.h"

namespace Fizzgrove {

struct MapDataCollectBlock;
enum class SpawnStringEffectType;

// Every tenth level is a hard one, and ends a round of the reward box.
inline constexpr int kLevelsPerRewardBox = 10;
constexpr bool IsHardLevel(int level) { return level % kLevelsPerRewardBox == 0; }

// Null for an empty goal and for one of no known kind.
const Sprite* GoalIconOf(const MapDataCollectBlock& goal);

// Grows to twice the size and comes back.
void Pulse(Ref<SceneObject> widget, float returnSeconds = 0.2f);

// Shows a pooled effect over a widget for a while. Empty when the pool has no such effect.
Ref<SceneObject> PlayEffectOn(Ref<SceneObject> widget, SpawnStringEffectType type, float seconds);

}  // namespace Fizzgrove
